#pragma once
// The touch-button layout editor: the eight touch controls of a level, which the player drags
// around (DragUI on each) and then saves, loads, puts back as designed or resets.
//
// Two sets of 16 float preference keys hold the controls' world positions (canvas pixels, the same
// space the level's controls live in): "button" + control + "x"/"y" is the layout as designed,
// captured from the editor's controls the first time it starts; "button2" + control + axis is the
// player's own, written by Save and applied by every level while "button2leftx" exists. Controls
// are "left", "right", "dash", "jump", "fi", "fi2", "trans", "check", in the order of the fields.
#include "platform/core/Component.h"

namespace nr {

class RectTransform;

class Buttons : public Component {
  NR_COMPONENT(Buttons, Component)

 public:
  static constexpr int kEditorScene = 60;  // this editor, reloaded by Reset
  static constexpr int kMenuScene = 34;    // the main menu, where the way back leads
  static constexpr int kControls = 8;
  // The control names of the keys, in field order.
  static const char* const kControlNames[kControls];

  static void Reflect(TypeBuilder<Buttons>& t);

  Ref<RectTransform> buttonleft, buttonright, buttondash, buttonjump, buttonfi, buttonfi2, buttontrans, buttoncheck;

  // Captures the designed layout for every one of its 16 keys that is missing.
  void Start() override;
  // Writes the player layout from where the controls are now.
  void Save();
  // Moves the controls to the player layout. With none saved yet they stay where they are, as a
  // level keeps its own layout then.
  void Load();
  // Moves the controls to the designed layout.
  void LoadDefault();
  // Deletes all 32 layout keys and starts the editor again, which captures the design afresh.
  void Reset();
  // Back to the main menu.
  void loadbutt();

 private:
  RectTransform* Control(int i) const;
  void Place(const char* set);
};

}  // namespace nr
