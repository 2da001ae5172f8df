/*
 * Connects the UI to a runtime through a font loader, a typed-text service and a per-scene system,
 * and separately lists the component types in a registry. Neither function calls the other.
 */
#include "platform/ui/UIInstall.h"

#include <filesystem>
#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMesh.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UISystem.h"
#include "platform/ui/UITextInput.h"

namespace nr {

void InstallUI(Runtime& runtime, const UISettings& settings) {
  // The service set below doubles as the installed mark, so a second call returns before replacing
  // the font loader or adding another installer, and its settings are ignored.
  if (runtime.GetService<UITextInput>()) return;
  auto fonts = std::make_shared<FontLibrary>(std::filesystem::path(settings.contentDir) / "fonts");
  // The loader shares ownership of the library, which therefore outlives this call.
  runtime.resources().SetLoader(typeid(Font), [fonts](const std::string& name) -> std::unique_ptr<Resource> {
    return fonts->Load(name);
  });
  // The text queue lives as long as the runtime keeps its scene installers.
  auto typing = std::make_shared<UITextInput>();
  runtime.SetService<UITextInput>(typing.get());
  // The body never uses typing; capturing it keeps alive the object behind the raw service
  // pointer, which would otherwise die when this function returns.
  runtime.AddSystemInstaller([typing](Scene& scene) {
    if (!scene.GetSystem<UISystem>()) scene.AddSystem<UISystem>(scene);
  });
  // A scene that is already current gets its system here at once, unless it has one.
  if (Scene* current = runtime.scene(); current && !current->GetSystem<UISystem>())
    current->AddSystem<UISystem>(*current);
}

// Touches only the registry, so it needs no runtime or scene.
void RegisterUITypes(TypeRegistry& types) {
  types.Add<Canvas>();
  types.Add<CanvasGroup>();
  types.Add<RectTransform>();
  types.Add<Image>();
  types.Add<Text>();
  types.Add<Button>();
  types.Add<Toggle>();
  types.Add<Slider>();
  types.Add<Dropdown>();
  types.Add<InputField>();
  types.Add<EventTrigger>();
  types.Add<TextMesh>();
}

}  // namespace nr
