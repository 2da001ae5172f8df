#pragma once
// Fades and locks a whole UI subtree: `alpha` multiplies the colours of every graphic below it,
// `interactable` false makes every selectable below it refuse input, `blocksRaycasts` false lets
// pointers pass through its graphics. Groups nest unless `ignoreParentGroups` is set.
#include "platform/core/Component.h"

namespace nr {

class CanvasGroup : public Component {
  NR_COMPONENT(CanvasGroup, Component)

 public:
  static void Reflect(TypeBuilder<CanvasGroup>& b) {
    b.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
  }

  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  // Whether the groups enclosing `go` (itself included) let its selectables take input.
  static bool AllowsInteraction(const GameObject& go);
};

}  // namespace nr
