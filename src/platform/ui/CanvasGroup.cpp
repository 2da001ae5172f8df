/*
 * Climbs from the object through its parents until an enabled group refuses input or cuts off the
 * groups above it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"

namespace nr {

bool CanvasGroup::AllowsInteraction(const GameObject& go) {
  for (const Transform* t = &go.transform(); t; t = t->parent()) {
    const auto* g = t->gameObject().GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) continue;
    if (!g->interactable) return false;
    if (g->ignoreParentGroups) return true;
  }
  return true;
}

}  // namespace nr
