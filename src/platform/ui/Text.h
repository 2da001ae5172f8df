#pragma once
// A text label drawn in its rectangle with a Font resource (the "Default" font when `font` is
// empty) at `fontSize` canvas pixels. Lines wrap at the rectangle's width unless
// `horizontalOverflow` is Overflow; lines below the rectangle are dropped only when
// `verticalOverflow` is Truncate (by default they show). With `resizeTextForBestFit` the size is
// the largest from resizeTextMinSize to resizeTextMaxSize at which the text fits. The block is
// placed by `alignment`. Pixels are re-rendered only when the text, font, size or layout change.
#include <string>
#include <vector>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/NamedEnumCodec.h"
#include "platform/ui/TextRasterizer.h"

namespace nr {

class Scene;

enum class TextAnchor {
  UpperLeft, UpperCenter, UpperRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  LowerLeft, LowerCenter, LowerRight
};
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

inline constexpr const char* kTextAnchorNames[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                                                   "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                   "LowerLeft",  "LowerCenter",  "LowerRight"};
inline constexpr const char* kFontStyleNames[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
inline constexpr const char* kHorizontalWrapNames[] = {"Wrap", "Overflow"};
inline constexpr const char* kVerticalWrapNames[] = {"Truncate", "Overflow"};
template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor, kTextAnchorNames> {};
template <>
struct FieldCodec<FontStyle> : NamedEnumCodec<FontStyle, kFontStyleNames> {};
template <>
struct FieldCodec<HorizontalWrapMode> : NamedEnumCodec<HorizontalWrapMode, kHorizontalWrapNames> {};
template <>
struct FieldCodec<VerticalWrapMode> : NamedEnumCodec<VerticalWrapMode, kVerticalWrapNames> {};

class Text : public Graphic {
  NR_COMPONENT(Text, Graphic)

 public:
  static void Reflect(TypeBuilder<Text>& b) {
    b.Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("horizontalOverflow", &Text::horizontalOverflow)
        .Field("verticalOverflow", &Text::verticalOverflow)
        .Field("resizeTextForBestFit", &Text::resizeTextForBestFit)
        .Field("resizeTextMinSize", &Text::resizeTextMinSize)
        .Field("resizeTextMaxSize", &Text::resizeTextMaxSize);
  }

  std::string text;
  Font* font = nullptr;
  int fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  float lineSpacing = 1;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Overflow;
  bool resizeTextForBestFit = false;
  int resizeTextMinSize = 10;
  int resizeTextMaxSize = 40;

  void Populate(DrawList& out, const UIDrawContext& ctx) override;

  // The size the text was last drawn at (best fit applied), 0 before it was drawn.
  int drawnFontSize() const { return drawnSize_; }
  // The block the text was last drawn as, in canvas units (0 x 0 before).
  Vec2 drawnSize() const { return {static_cast<float>(raster_.width()), static_cast<float>(raster_.height())}; }

  // The block the text takes in its rectangle, laid out as it is drawn (best fit applied), in
  // canvas units; 0 x 0 for an empty text. `defaultFont` stands in when `font` is empty.
  Vec2 LaidOutSize(const Font* defaultFont);

  // Every text widget of the scene, active or not, in creation order (for translation passes).
  static void CollectAll(const Scene& scene, std::vector<Text*>& out);

 private:
  int FitSize(const TextStyle& base, Vec2 box);
  TextStyle DrawStyle(const Font* face, Rect r);

  TextRasterizer raster_;
  int drawnSize_ = 0;
  // The last best-fit search, redone only when its inputs change.
  std::string fitText_;
  TextStyle fitStyle_;
  Vec2 fitBox_{};
  int fitMin_ = 0, fitMax_ = 0, fitResult_ = 0;
};

}  // namespace nr
