#pragma once
// Wires the UI into a runtime: fonts load by name through <contentDir>/fonts/fonts.json, every
// scene gets a UISystem (drawn by the render system's screen-space pass), and the UITextInput
// service carries typed text from the window to input fields.
#include <string>

namespace nr {

class Runtime;
class TypeRegistry;

struct UISettings {
  std::string contentDir;  // fonts are read from contentDir/fonts
};

// Installs once per runtime; later calls do nothing.
void InstallUI(Runtime& runtime, const UISettings& settings);

// Makes the UI components known to content loading by name: Canvas, CanvasGroup, RectTransform,
// Image, Text, Button, Toggle, Slider, Dropdown, InputField, EventTrigger, and the world-space
// TextMesh.
void RegisterUITypes(TypeRegistry& types);

}  // namespace nr
