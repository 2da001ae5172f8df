#pragma once
// A text standing in the world (floating "+5" pop-ups, labels on props), drawn with the sprites in
// sorting order. It is rasterised at `fontSize` pixels and drawn `characterSize` world units per
// pixel (0.01: the 100 pixels per unit of the art), placed by `anchor` around its transform and with
// lines aligned by `alignment` (0 left, 1 centre, 2 right). Uses the "Default" font when `font` is
// empty; pixels are redrawn only when the text, font or size change.
#include <string>

#include "platform/render/Renderable.h"
#include "platform/ui/Font.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextRasterizer.h"

namespace nr {

class TextMesh : public Renderable {
  NR_COMPONENT(TextMesh, Renderable)

 public:
  static void Reflect(TypeBuilder<TextMesh>& b) {
    b.Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("color", &TextMesh::color);
  }

  std::string text;
  Font* font = nullptr;
  int fontSize = 32;
  float characterSize = 0.01f;
  TextAnchor anchor = TextAnchor::MiddleCenter;
  int alignment = 1;
  float lineSpacing = 1;
  Color color{1, 1, 1, 1};

  void Draw(DrawList& out) const override;

 private:
  const Font* Face() const;

  mutable TextRasterizer raster_;
  mutable const Font* defaultFont_ = nullptr;
  mutable bool defaultResolved_ = false;
};

}  // namespace nr
