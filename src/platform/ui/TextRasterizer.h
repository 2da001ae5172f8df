#pragma once
// Turns a text into pixels with SDL_ttf: lines broken at "\n" and, with a wrap width, between words
// (a word longer than the width is broken between characters), each line aligned left, centred or
// right within the block, lines `lineSpacing` font line heights apart. The pixels are white with the
// glyphs' coverage as alpha, so the draw colour tints them. The texture is kept and redrawn only
// when the text or its style changes; it grows to the next power of two and is reused while the
// block fits, so a counter that changes every frame does not make a new texture each time.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <SDL_ttf.h>

#include "platform/core/Math.h"
#include "platform/ui/ImageMesh.h"

namespace nr {

class Font;
class Texture;

struct TextStyle {
  const Font* font = nullptr;
  int size = 14;            // pixel height
  int ttfStyle = 0;         // TTF_STYLE_* bits
  int align = 0;            // 0 left, 1 centre, 2 right
  float lineSpacing = 1;    // in font line heights
  float wrapWidth = 0;      // 0: lines are only broken at "\n"
  float maxHeight = 0;      // 0: every line; else only the lines that fit entirely
  bool operator==(const TextStyle&) const = default;
};

class TextRasterizer {
 public:
  static constexpr int kMaxPixels = 4096;  // per side; longer blocks are cut

  TextRasterizer();
  ~TextRasterizer();

  // Brings the pixels up to date; false when there is nothing to draw (empty text, no font).
  bool Prepare(const std::string& text, const TextStyle& style);
  const Texture* texture() const { return texture_.get(); }
  // The drawn block in pixels, and its texture coordinates.
  int width() const { return width_; }
  int height() const { return height_; }
  UvBox uv() const;

  // The block size `text` would take with `style`, without drawing it.
  static Vec2 Measure(const std::string& text, const TextStyle& style);

 private:
  struct Layout {
    std::vector<std::string> lines;
    int width = 0, height = 0, step = 0, lineHeight = 0;
  };
  static bool LayOut(TTF_Font* face, std::string_view text, const TextStyle& style, Layout& out);
  static void BreakParagraph(TTF_Font* face, std::string_view paragraph, float wrapWidth,
                             std::vector<std::string>& out);
  bool Render(TTF_Font* face);

  std::string text_;
  TextStyle style_;
  bool ready_ = false;
  bool drawable_ = false;
  Layout layout_;
  std::unique_ptr<Texture> texture_;
  int width_ = 0, height_ = 0;
};

}  // namespace nr
