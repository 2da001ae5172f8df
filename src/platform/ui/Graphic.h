#pragma once
// Base of everything the UI draws (images, texts). A graphic fills its RectTransform's rectangle,
// tinted by `color`; with `raycastTarget` it catches pointers over that rectangle (and so hides what
// lies under it). Selectables tint their target graphic on top of `color` for their press, hover and
// disabled looks, without changing `color` itself.
#include "platform/core/Math.h"
#include "platform/ui/UIBehaviour.h"

namespace nr {

class DrawList;
class Font;

// What the UI pass hands each graphic it draws.
struct UIDrawContext {
  float alpha = 1;              // product of the enclosing canvas groups' alphas
  Font* defaultFont = nullptr;  // for texts without a font
};

class Graphic : public UIBehaviour {
  NR_COMPONENT(Graphic, UIBehaviour)

 public:
  static void Reflect(TypeBuilder<Graphic>& b) {
    b.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
  }

  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  void Awake() override;

  // Appends the graphic's primitives in canvas pixels.
  virtual void Populate(DrawList& out, const UIDrawContext& ctx) = 0;
  // Whether a point in canvas pixels lies on the graphic.
  virtual bool Raycast(Vec2 screenPoint) const;

  // The selectable colour transition's tint (white when none); not saved.
  void SetTint(Color c) { tint_ = c; }
  Color tint() const { return tint_; }
  // color x tint x alpha, as drawn.
  Color DrawColor(float alpha) const;

 protected:
  Graphic() = default;

 private:
  Color tint_{1, 1, 1, 1};
};

}  // namespace nr
