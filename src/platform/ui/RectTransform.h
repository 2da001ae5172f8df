#pragma once
// The rectangle of a UI object, laid out in its parent's rectangle. The object's Transform stays the
// one source of its placement: position and scale are canvas pixels (screen space, origin
// bottom-left), and the layout moves the transform's local position to
//   parent rect min + parent size * lerp(anchorMin, anchorMax, pivot) + anchoredPosition,
// with the rectangle's size = parent size * (anchorMax - anchorMin) + sizeDelta, its pivot at the
// transform's origin. Code may move a UI object either way: set anchoredPosition, or set the
// transform's position (the next layout adopts it into anchoredPosition). When both change before a
// layout, anchoredPosition wins. A parent without a RectTransform counts as an empty rectangle at its
// origin. Layout runs when an object wakes, before the UI takes input, before it draws, and whenever
// code asks for world corners.
#include <cstring>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/ui/LayoutField.h"

namespace nr {

class Canvas;

class RectTransform : public Component {
  NR_COMPONENT(RectTransform, Component)

 public:
  static void Reflect(TypeBuilder<RectTransform>& b) {
    b.Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
  }

  // Read and written as Vec2s; every write that changes one is counted (LayoutField.h).
  LayoutVec2 anchorMin{Vec2{0.5f, 0.5f}};
  LayoutVec2 anchorMax{Vec2{0.5f, 0.5f}};
  LayoutVec2 pivot{Vec2{0.5f, 0.5f}};
  LayoutVec2 anchoredPosition{};
  LayoutVec2 sizeDelta{Vec2{100, 100}};

  void Awake() override;

  // The rectangle in the object's local space (the pivot at the origin).
  Rect rect() const;
  Vec2 size() const;
  // Corners in canvas pixels, laid out first: bottom-left, top-left, top-right, bottom-right.
  void GetWorldCorners(Vec2 (&corners)[4]);
  // Corners in local space, in the same order.
  void GetLocalCorners(Vec2 (&corners)[4]) const;
  // Changes sizeDelta so that the rectangle measures `size` along x (axis 0) or y (axis 1).
  void SetSizeWithCurrentAnchors(int axis, float size);

  // Lays out this object against its parent as it is now (the parent is assumed laid out).
  void Sync();
  // Lays out the chain of rectangles from the root down to this one.
  void SyncChain();

  // The parent's rectangle in the parent's local space (empty when the parent has none).
  Rect parentRect() const;

  // The same for a layout that walks the tree from the root down and so already knows the parent's
  // rectangle and whether a root canvas on this object drives it (null when none).
  Rect RectIn(const Rect& parent, const Canvas* driving) const;
  void SyncIn(const Rect& parent, const Canvas* driving);
  // The root canvas on this object that drives its rectangle, or null.
  const Canvas* drivingCanvas() const;
  // Whether SyncIn(parent, nullptr) would leave everything as it is: laid out before in the same
  // parent rectangle, and neither its layout fields nor its transform's placement changed since.
  // Code writes the fields directly, so this is how a rectangle is found dirty.
  bool LaidOutIn(const Rect& parent) const;

  // Everything a layout reads, as the last one left it: the same bits in give the same layout out.
  struct Inputs {
    Rect parent;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta, local;
  };

  // The layout pass's record, set just after it found LaidOutIn(parent) to hold (or made it hold):
  // while the fields keep their bits, the transform is not written (its local version stays) and no
  // other layout runs (every SyncIn drops the record), LaidOutIn holds for that same parent
  // rectangle still, and the pass can tell so without building the inputs again.
  void MarkLaidOut() {
    markedVersion_ = gameObject().transform().localVersion();
    marked_ = true;
  }
  bool StillLaidOut() const {
    return marked_ && gameObject().transform().localVersion() == markedVersion_ && Same(anchorMin, syncedInputs_.anchorMin) &&
           Same(anchorMax, syncedInputs_.anchorMax) && Same(pivot, syncedInputs_.pivot) &&
           Same(anchoredPosition, syncedInputs_.anchoredPosition) && Same(sizeDelta, syncedInputs_.sizeDelta);
  }

 private:
  static bool Same(Vec2 a, Vec2 b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  Inputs InputsIn(const Rect& parent) const;
  Vec2 SizeIn(const Rect& parent, const Canvas* driving) const;

  bool synced_ = false;
  bool syncedDriven_ = true;
  bool marked_ = false;
  unsigned markedVersion_ = 0;
  Inputs syncedInputs_{};
};

}  // namespace nr
