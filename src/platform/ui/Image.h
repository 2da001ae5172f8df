#pragma once
// A sprite (or a flat colour when it has none) stretched over the rectangle. A Filled image shows
// only `fillAmount` (0..1, clamped) of itself, growing from `fillOrigin`:
//   Horizontal  0 left, 1 right             Vertical   0 bottom, 1 top
//   Radial90    a pie from a corner: 0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
//   Radial180   a half pie from an edge: 0 bottom, 1 left, 2 top, 3 right
//   Radial360   a pie from the centre, starting at 0 bottom, 1 right, 2 top, 3 left
// Radial fills turn clockwise unless `fillClockwise` is false. Sliced and Tiled images draw like
// Simple ones (sprites carry no borders).
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/NamedEnumCodec.h"

namespace nr {

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

inline constexpr const char* kImageTypeNames[] = {"Simple", "Sliced", "Tiled", "Filled"};
inline constexpr const char* kFillMethodNames[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
template <>
struct FieldCodec<ImageType> : NamedEnumCodec<ImageType, kImageTypeNames> {};
template <>
struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod, kFillMethodNames> {};

class Image : public Graphic {
  NR_COMPONENT(Image, Graphic)

 public:
  static void Reflect(TypeBuilder<Image>& b) {
    b.Field("sprite", &Image::sprite)
        .Field("type", &Image::type)
        .Field("fillMethod", &Image::fillMethod)
        .Field("fillOrigin", &Image::fillOrigin)
        .Field("fillClockwise", &Image::fillClockwise)
        .Field("fillAmount", &Image::fillAmount_)
        .Field("preserveAspect", &Image::preserveAspect)
        .Method("SetFillAmount", &Image::SetFillAmount);
  }

  Sprite* sprite = nullptr;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1; not a number counts as 0.
  void SetFillAmount(float amount);

  void Awake() override;
  void Populate(DrawList& out, const UIDrawContext& ctx) override;

 private:
  float fillAmount_ = 1;
};

}  // namespace nr
