/*
 * Returns the object's RectTransform, adding one if needed, so callers get a reference without a
 * null check.
 */
#include "platform/ui/UIBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace nr {

RectTransform& UIBehaviour::rectTransform() const {
  if (auto* rt = GetComponent<RectTransform>()) return *rt;
  return *gameObject().AddComponent<RectTransform>();
}

}  // namespace nr
