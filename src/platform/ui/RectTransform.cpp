/*
 * Computes a UI rectangle from its parent's and keeps the Transform and anchoredPosition in step.
 * Sync finds the parent rectangle and any driving canvas, then SyncIn places the transform and
 * takes a snapshot of the inputs, against which LaidOutIn later checks for changes. Size and
 * rectangle are worked out from the fields on each call, walking up the parents, and need no
 * layout; world corners do need one and run SyncChain first.
 */
#include "platform/ui/RectTransform.h"

#include <cstring>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace nr {

namespace {
// The root canvas on this very object, if any.
const Canvas* DrivingCanvas(const GameObject& go) {
  const Canvas* c = go.GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 Lerp2(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

void RectTransform::Awake() { SyncChain(); }

Rect RectTransform::parentRect() const {
  const Transform* p = transform().parent();
  if (!p) return {};
  const auto* prt = p->gameObject().GetComponent<RectTransform>();
  return prt ? prt->rect() : Rect{};
}

const Canvas* RectTransform::drivingCanvas() const { return DrivingCanvas(gameObject()); }

// A driving canvas dictates the size, and the anchors and sizeDelta are then ignored. Otherwise a
// parent 200 wide with anchors 0.25 and 0.75 and a sizeDelta of 10 gives 200 * 0.5 + 10 = 110.
Vec2 RectTransform::SizeIn(const Rect& pr, const Canvas* driving) const {
  if (driving) return driving->size();
  return Mul(Vec2{pr.w, pr.h}, Vec2(anchorMax) - Vec2(anchorMin)) + Vec2(sizeDelta);
}

// A size of 100 by 40 with pivot (0.5, 0) gives x -50 and y 0. A driven rectangle is centred
// whatever its pivot field says.
Rect RectTransform::RectIn(const Rect& parent, const Canvas* driving) const {
  const Vec2 s = SizeIn(parent, driving);
  const Vec2 pv = driving ? Vec2{0.5f, 0.5f} : Vec2(pivot);
  return {-pv.x * s.x, -pv.y * s.y, s.x, s.y};
}

Vec2 RectTransform::size() const {
  const Canvas* driving = drivingCanvas();
  return SizeIn(driving ? Rect{} : parentRect(), driving);
}

Rect RectTransform::rect() const {
  const Canvas* driving = drivingCanvas();
  return RectIn(driving ? Rect{} : parentRect(), driving);
}

void RectTransform::Sync() {
  const Canvas* driving = drivingCanvas();
  SyncIn(driving ? Rect{} : parentRect(), driving);
}

void RectTransform::SyncIn(const Rect& pr, const Canvas* driving) {
  // Every layout spoils the pass's record, and counts as a write for the pass (UISystem::Layout).
  marked_ = false;
  ++LayoutFieldWrites::count;
  Transform& t = transform();
  if (driving) {
    driving->Drive(*this);
  } else {
    // The point anchoredPosition is measured from: in a parent with x -100 and width 200, anchors
    // 0 and 1 with pivot 0.75 give -100 + 200 * 0.75 = 50.
    const Vec2 ref = Vec2{pr.x, pr.y} + Mul(Vec2{pr.w, pr.h}, Lerp2(anchorMin, anchorMax, pivot));
    const Vec3 local = t.localPosition();
    // Moved through the transform since the last layout: adopt that placement.
    if (synced_ && anchoredPosition == syncedInputs_.anchoredPosition && local.xy() != syncedInputs_.local)
      anchoredPosition = local.xy() - ref;
    const Vec2 want = ref + anchoredPosition;
    // Written only on a difference, so that a rectangle already in place leaves its transform
    // untouched. The layout works in x and y, and z is kept.
    if (local.xy() != want) t.SetLocalPosition({want.x, want.y, local.z});
  }
  // Taken last, so that it holds the adopted anchoredPosition and the position just written. Taken
  // before the move, it would make LaidOutIn see the layout's own move as a change.
  syncedInputs_ = InputsIn(pr);
  syncedDriven_ = driving != nullptr;
  synced_ = true;
}

RectTransform::Inputs RectTransform::InputsIn(const Rect& pr) const {
  return {pr, anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, gameObject().transform().localPosition().xy()};
}

// Padding bytes have no defined value, so memcmp could report a change where there is none.
static_assert(sizeof(RectTransform::Inputs) == 16 * sizeof(float), "compared as plain bytes, no padding");

bool RectTransform::LaidOutIn(const Rect& pr) const {
  // A driven rectangle is placed by its canvas, whose state the inputs do not hold, so it does not
  // count as laid out here.
  if (!synced_ || syncedDriven_) return false;
  const Inputs now = InputsIn(pr);
  // Bitwise: a NaN laid out before comes out the same again, and -0 against 0 lays out anew.
  return std::memcmp(&now, &syncedInputs_, sizeof now) == 0;
}

void RectTransform::SyncChain() {
  // Ancestors first; the chain is short (a UI tree is a few levels deep).
  RectTransform* chain[64];
  int n = 0;
  // Collected from this object upwards and then taken from the end, which turns the order round.
  // Objects without a RectTransform are stepped over and do not end the walk.
  for (Transform* p = &transform(); p && n < 64; p = p->parent())
    if (auto* r = p->gameObject().GetComponent<RectTransform>()) chain[n++] = r;
  while (n > 0) chain[--n]->Sync();
}

void RectTransform::GetLocalCorners(Vec2 (&c)[4]) const {
  const Rect r = rect();
  c[0] = {r.x, r.y};
  c[1] = {r.x, r.y + r.h};
  c[2] = {r.x + r.w, r.y + r.h};
  c[3] = {r.x + r.w, r.y};
}

void RectTransform::GetWorldCorners(Vec2 (&c)[4]) {
  SyncChain();
  GetLocalCorners(c);
  const Affine2& m = transform().localToWorld();
  for (Vec2& p : c) p = m.Apply(p);
}

// Solves the size formula for sizeDelta: in a parent 200 wide with anchors 0 and 1, a width of 150
// needs 150 - 200 = -50. The transform is not moved until the next layout.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
  const Rect pr = parentRect();
  if (axis == 0) sizeDelta.x = s - pr.w * (anchorMax.x - anchorMin.x);
  else sizeDelta.y = s - pr.h * (anchorMax.y - anchorMin.y);
}

}  // namespace nr
