/*
 * Lays text out into lines and renders them into a texture that is kept between calls. Measure and
 * Prepare share LayOut, which splits paragraphs, wraps them through BreakParagraph and computes
 * the block size. Prepare then has Render draw those lines, and width, height and uv describe the
 * result. Text and style are remembered, so an unchanged request costs only a comparison.
 */
#include "platform/ui/TextRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Utf8.h"

namespace nr {

namespace {
// An empty string, or one SDL_ttf fails to measure, counts as 0 wide.
int TextWidth(TTF_Font* face, const std::string& s) {
  if (s.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Runs from 16 to kMaxPixels: 40 gives 64 and 300 gives 512.
int NextPowerOfTwo(int v) {
  int p = 16;
  while (p < v && p < TextRasterizer::kMaxPixels) p *= 2;
  return p;
}

TTF_Font* FaceFor(const TextStyle& style) {
  if (!style.font) return nullptr;
  TTF_Font* face = style.font->AtSize(style.size);
  // The style is state of the TTF_Font itself, so it must be set before measuring or rendering.
  // Setting it flushes SDL_ttf's glyph cache, hence the check first.
  if (face && TTF_GetFontStyle(face) != style.ttfStyle) TTF_SetFontStyle(face, style.ttfStyle);
  return face;
}
}  // namespace

TextRasterizer::TextRasterizer() = default;
TextRasterizer::~TextRasterizer() = default;

void TextRasterizer::BreakParagraph(TTF_Font* face, std::string_view paragraph, float wrapWidth,
                                    std::vector<std::string>& out) {
  std::string whole(paragraph);
  if (!(wrapWidth > 0) || TextWidth(face, whole) <= wrapWidth) {
    // An empty paragraph also ends here and is kept as an empty line, so blank lines take up
    // height.
    out.push_back(std::move(whole));
    return;
  }
  std::string line;
  size_t start = 0;
  while (start <= paragraph.size()) {
    size_t space = paragraph.find(' ', start);
    if (space == std::string_view::npos) space = paragraph.size();
    std::string word(paragraph.substr(start, space - start));
    // Words are added greedily while the line fits. The space at a break is dropped, and so are
    // leading spaces of a wrapped paragraph.
    std::string candidate = line.empty() ? word : line + " " + word;
    if (TextWidth(face, candidate) <= wrapWidth) {
      line = std::move(candidate);
    } else {
      if (!line.empty()) out.push_back(std::move(line));
      line.clear();
      // A word wider than the line is cut between characters.
      while (TextWidth(face, word) > wrapWidth && utf8::Length(word) > 1) {
        // Starting at 1 removes at least one character per pass, so the loop ends even if a single
        // character is too wide. With room for 4 equal characters, a word of 10 is cut into 4 and
        // 4, and the last 2 start the next line.
        size_t fit = 1;
        while (fit + 1 < utf8::Length(word) &&
               TextWidth(face, std::string(utf8::Prefix(word, fit + 1))) <= wrapWidth)
          ++fit;
        // head points into word, so it is copied out before the erase.
        const std::string_view head = utf8::Prefix(word, fit);
        out.emplace_back(head);
        word.erase(0, head.size());
      }
      line = std::move(word);
    }
    start = space + 1;
  }
  if (!line.empty()) out.push_back(std::move(line));
}

bool TextRasterizer::LayOut(TTF_Font* face, std::string_view text, const TextStyle& style, Layout& out) {
  out.lines.clear();
  out.width = out.height = 0;
  if (!face || text.empty()) return false;
  size_t start = 0;
  // With <=, a text ending in "\n" still yields a last empty line: "a\n" has two.
  while (start <= text.size()) {
    size_t nl = text.find('\n', start);
    if (nl == std::string_view::npos) nl = text.size();
    std::string_view paragraph = text.substr(start, nl - start);
    // Drops the carriage return of "\r\n" line ends.
    if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
    BreakParagraph(face, paragraph, style.wrapWidth, out.lines);
    start = nl + 1;
  }
  out.lineHeight = TTF_FontHeight(face);
  // Negative spacing counts as 0, which draws the lines on top of each other.
  out.step = std::max(0, static_cast<int>(std::lround(TTF_FontLineSkip(face) * std::max(0.0f, style.lineSpacing))));
  // With a line height of 18, a step of 20 and a limit of 60, lines end at 18, 38, 58 and 78, so
  // three are kept.
  if (style.maxHeight > 0) {
    size_t keep = 0;
    while (keep < out.lines.size() &&
           static_cast<float>(static_cast<int>(keep) * out.step + out.lineHeight) <= style.maxHeight)
      ++keep;
    out.lines.resize(keep);
  }
  if (out.lines.empty()) return false;
  for (const std::string& l : out.lines) out.width = std::max(out.width, TextWidth(face, l));
  out.height = static_cast<int>(out.lines.size() - 1) * out.step + out.lineHeight;
  out.width = std::min(out.width, kMaxPixels);
  out.height = std::min(out.height, kMaxPixels);
  // A text of blank lines has no width and counts as nothing to draw.
  return out.width > 0 && out.height > 0;
}

Vec2 TextRasterizer::Measure(const std::string& text, const TextStyle& style) {
  Layout l;
  if (!LayOut(FaceFor(style), text, style, l)) return {};
  return {static_cast<float>(l.width), static_cast<float>(l.height)};
}

bool TextRasterizer::Prepare(const std::string& text, const TextStyle& style) {
  // A failed result is remembered too, and is not tried again until the text or style changes.
  if (ready_ && style == style_ && text == text_) return drawable_;
  text_ = text;
  style_ = style;
  ready_ = true;
  TTF_Font* face = FaceFor(style);
  drawable_ = LayOut(face, text_, style_, layout_) && Render(face);
  return drawable_;
}

bool TextRasterizer::Render(TTF_Font* face) {
  std::vector<SurfacePtr> rendered;
  int width = 0;
  for (const std::string& line : layout_.lines) {
    SurfacePtr s;
    if (!line.empty()) s.reset(TTF_RenderUTF8_Blended(face, line.c_str(), SDL_Color{255, 255, 255, 255}));
    if (s) width = std::max(width, s->w);
    // Empty or failed lines keep a null entry, so the index still gives each line's vertical
    // place.
    rendered.push_back(std::move(s));
  }
  // A rendered line can be wider than it measured, so the larger width is used.
  width_ = std::min(std::max(width, layout_.width), kMaxPixels);
  height_ = layout_.height;
  if (width_ <= 0 || height_ <= 0) return false;

  // A 300 x 40 block makes a 512 x 64 texture, which a later 200 x 60 block reuses.
  if (!texture_ || texture_->width() < width_ || texture_->height() < height_) {
    try {
      texture_ = std::make_unique<Texture>(NextPowerOfTwo(width_), NextPowerOfTwo(height_));
    } catch (const std::exception&) {
      texture_.reset();
      return false;
    }
  }
  SDL_Surface* target = texture_->surface();
  // A reused texture still holds the previous text.
  SDL_FillRect(target, nullptr, 0);
  for (size_t i = 0; i < rendered.size(); ++i) {
    SDL_Surface* s = rendered[i].get();
    if (!s) continue;
    const int free = width_ - s->w;
    // In a block 300 wide, a line of 200 starts at 0, 50 or 100.
    const int x = style_.align == 1 ? free / 2 : (style_.align == 2 ? free : 0);
    SDL_Rect dst{x, static_cast<int>(i) * layout_.step, s->w, s->h};
    // Blending keeps the glyphs of the line above where a small step makes lines overlap.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(s, nullptr, target, &dst);
  }
  // Coverage only: white everywhere, so that blending over the transparent background leaves no
  // dark fringe and the draw colour alone decides the text's colour.
  SDL_LockSurface(target);
  for (int y = 0; y < height_; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<unsigned char*>(target->pixels) + y * target->pitch);
    for (int x = 0; x < width_; ++x) row[x] = (row[x] & 0xFF000000u) | 0x00FFFFFFu;
  }
  SDL_UnlockSurface(target);
  texture_->MarkChanged();
  return true;
}

UvBox TextRasterizer::uv() const {
  if (!texture_) return {};
  // Only the used corner is shown: 300 x 40 in 512 x 64 ends at about 0.586 and 0.625.
  return {0, 0, static_cast<float>(width_) / static_cast<float>(texture_->width()),
          static_cast<float>(height_) / static_cast<float>(texture_->height())};
}

}  // namespace nr
