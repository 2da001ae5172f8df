#pragma once
// Base of the UI components: they live on objects with a RectTransform. Game components that take
// pointer events (drag handles...) may derive from it too; pointer events arrive as named operations
// taking the pointer position (see UISystem).
#include "platform/core/Component.h"

namespace nr {

class RectTransform;

class UIBehaviour : public Component {
  NR_COMPONENT(UIBehaviour, Component)

 public:
  static void Reflect(TypeBuilder<UIBehaviour>&) {}

  // The object's rectangle, added when the object has none yet.
  RectTransform& rectTransform() const;

 protected:
  UIBehaviour() = default;
};

}  // namespace nr
