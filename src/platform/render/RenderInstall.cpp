/*
 * Puts the sprite library and the render systems within reach of a runtime through its services,
 * resource loader and scene installers. The first InstallRendering builds the library; later calls
 * find it by service lookup and return early. RegisterRenderTypes stands apart and touches only
 * the type registry.
 */
#include "platform/render/RenderInstall.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/Camera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileAnimator.h"
#include "platform/render/TileLayerRenderer.h"

namespace nr {

SpriteLibrary& InstallRendering(Runtime& runtime, const RenderSettings& settings) {
  runtime.SetService<RenderBackend>(settings.output);
  // A library already registered keeps its folder, page size, smoothing and deferral; those
  // settings of a later call are ignored.
  if (SpriteLibrary* existing = runtime.GetService<SpriteLibrary>()) {
    // Passing two empty paths on would drop the cache in use.
    if (!settings.rasterCache.empty() || !settings.bakedArt.empty())
      existing->SetRasterCache(settings.rasterCache, settings.bakedArt);
    return *existing;
  }

  auto library = std::make_shared<SpriteLibrary>(std::filesystem::path(settings.contentDir) / "sprites",
                                                 settings.atlasPageSize, settings.smooth);
  library->SetDeferred(settings.deferPixels);
  library->SetRasterCache(settings.rasterCache, settings.bakedArt);
  // The captured shared_ptr keeps the library alive after this function returns; the service below
  // gets only a raw pointer.
  runtime.resources().SetLoader(typeid(Sprite), [library](const std::string& name) -> std::unique_ptr<Resource> {
    return library->Load(name);
  });
  runtime.SetService<SpriteLibrary>(library.get());
  runtime.AddSystemInstaller([](Scene& scene) {
    if (!scene.GetSystem<RenderSystem>()) scene.AddSystem<RenderSystem>(scene);
  });
  // A scene that is already current gets its system here, and the check prevents a second one.
  if (Scene* current = runtime.scene(); current && !current->GetSystem<RenderSystem>())
    current->AddSystem<RenderSystem>(*current);
  return *library;
}

void RegisterRenderTypes(TypeRegistry& types) {
  types.Add<Camera>();
  types.Add<SpriteRenderer>();
  types.Add<TileLayerRenderer>();
  types.Add<TileAnimator>();
  types.Add<ParallaxLayer>();
}

}  // namespace nr
