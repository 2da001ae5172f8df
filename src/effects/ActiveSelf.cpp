/*
 * Awake takes the snapshot parents first through the recursive Collect; OnEnable only replays it,
 * skipping references that no longer resolve.
 */
#include "effects/ActiveSelf.h"

namespace nr {

void ActiveSelf::Reflect(TypeBuilder<ActiveSelf>& t) { t.Field("childs", &ActiveSelf::childs); }

void ActiveSelf::Awake() {
  childs.clear();
  childs.emplace_back(&gameObject());
  for (Transform* ch : transform().children()) Collect(*ch);
}

void ActiveSelf::Collect(Transform& t) {
  // An inactive object ends the walk here, so its children are skipped too, whatever their own
  // flag.
  if (!t.gameObject().activeSelf()) return;
  childs.emplace_back(&t.gameObject());
  for (Transform* ch : t.children()) Collect(*ch);
}

void ActiveSelf::OnEnable() {
  for (const Ref<GameObject>& o : childs)
    if (GameObject* g = o.get()) g->SetActive(true);
}

}  // namespace nr
