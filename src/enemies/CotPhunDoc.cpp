/*
 * Casts a ray from the nozzle every frame and swaps two poison objects when the result changes.
 * bichan keeps the last result, so the objects are not switched again while nothing changes.
 */
#include "enemies/CotPhunDoc.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace nr {

namespace {

void ShowPoison(const Ref<GameObject>& part, bool shown) {
  if (GameObject* p = part.get()) p->SetActive(shown);
}

}  // namespace

void CotPhunDoc::Reflect(TypeBuilder<CotPhunDoc>& t) {
  t.Field("DocRoi", &CotPhunDoc::DocRoi)
      .Field("DocTran", &CotPhunDoc::DocTran)
      .Field("Trigger", &CotPhunDoc::Trigger)
      .Field("layer", &CotPhunDoc::layer)
      .Field("dir", &CotPhunDoc::dir)
      .Field("bichan", &CotPhunDoc::bichan);
}

void CotPhunDoc::Start() {
  dir = {0, 1};
  // Matches an open nozzle: if the first ray is clear, Update changes nothing and DocRoi stays as
  // the scene set it.
  bichan = false;
  ShowPoison(DocTran, false);
}

void CotPhunDoc::Update() {
  const Vec2 nozzle = (Trigger ? Trigger->transform() : transform()).position().xy();
  const bool blocked = static_cast<bool>(Physics2D::Raycast(scene(), nozzle, dir, kNozzleReach, layer, QueryTriggers::Ignore));
  if (blocked == bichan) return;
  bichan = blocked;
  ShowPoison(DocRoi, !blocked);
  ShowPoison(DocTran, blocked);
}

}  // namespace nr
