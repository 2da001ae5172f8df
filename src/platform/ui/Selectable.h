#pragma once
// Base of the widgets a player works with (buttons, toggles, sliders, drop-downs, input fields).
// It takes pointer events, can be selected by keyboard or gamepad navigation (see UISystem), and
// tints its target graphic (its own object's graphic unless set) with the colour of its state:
// disabled when not interactable, pressed while a pointer holds it, selected, highlighted while a
// pointer is over it, normal otherwise. The tint multiplies the graphic's own colour.
#include <vector>

#include "platform/core/Object.h"
#include "platform/render/LiveRegistry.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/NamedEnumCodec.h"
#include "platform/ui/UIBehaviour.h"

namespace nr {

enum class NavDirection { Up, Down, Left, Right };
enum class SelectableTransition { None, ColorTint };

inline constexpr const char* kTransitionNames[] = {"None", "ColorTint"};
template <>
struct FieldCodec<SelectableTransition> : NamedEnumCodec<SelectableTransition, kTransitionNames> {};

class Selectable : public UIBehaviour {
  NR_COMPONENT(Selectable, UIBehaviour)

 public:
  static void Reflect(TypeBuilder<Selectable>& b) {
    b.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("normalColor", &Selectable::normalColor)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("selectedColor", &Selectable::selectedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("colorMultiplier", &Selectable::colorMultiplier)
        .Method("OnPointerDown", &Selectable::OnPointerDown)
        .Method("OnPointerUp", &Selectable::OnPointerUp)
        .Method("OnPointerEnter", &Selectable::OnPointerEnter)
        .Method("OnPointerExit", &Selectable::OnPointerExit);
  }

  bool interactable = true;
  SelectableTransition transition = SelectableTransition::ColorTint;
  Ref<Graphic> targetGraphic;
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.784f, 0.784f, 0.784f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.5f};
  float colorMultiplier = 1;

  ~Selectable() override;

  void Awake() override;
  void OnDisable() override;

  // Interactable, active and enabled, and no enclosing canvas group forbids it.
  bool IsInteractable() const;
  bool isPressed() const { return pointerDown_ && pointerInside_; }
  bool isPointerInside() const { return pointerInside_; }

  // Pointer events (named operations taking the pointer position in canvas pixels).
  virtual void OnPointerDown(Vec2 position);
  virtual void OnPointerUp(Vec2 position);
  virtual void OnPointerEnter(Vec2 position);
  virtual void OnPointerExit(Vec2 position);

  // Keyboard and gamepad: Return on the selected widget, and a direction key, which returns true
  // when the widget used it itself (a slider's value) instead of moving the selection.
  virtual void OnSubmit() {}
  virtual bool OnMove(NavDirection) { return false; }
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Each layout pass, before the object's children are laid out: keeps the widget's parts in step
  // with fields that code may have changed directly.
  virtual void OnLayout() {}

  // Tints the target graphic for the current state.
  void UpdateTransition(bool selected);

  // Every live selectable of the process; filter by scene.
  static const std::vector<Selectable*>& All() { return LiveRegistry<Selectable>::All(); }

 protected:
  Selectable();

  bool pointerDown_ = false;
  bool pointerInside_ = false;

 private:
  LiveRegistry<Selectable>::Entry entry_;
};

}  // namespace nr
