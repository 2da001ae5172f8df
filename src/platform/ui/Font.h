#pragma once
// A typeface loaded by name (see FontLibrary): the file's bytes are read once and faces are opened
// from memory at each pixel size that text asks for, then kept for the whole run. Text widgets draw
// with a size in canvas pixels, so a size is a pixel height (SDL_ttf at 72 dpi).
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Resource.h"

namespace nr {

class Font : public Resource {
 public:
  static constexpr int kMinSize = 1;
  static constexpr int kMaxSize = 512;

  // Reads and checks `file`; throws ContentError naming the file when it is missing or not a font.
  explicit Font(std::string file);
  ~Font() override;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const std::string& file() const { return file_; }
  // The face at `pixelSize` (clamped to kMinSize..kMaxSize); null only when SDL_ttf fails.
  TTF_Font* AtSize(int pixelSize) const;
  // Whether the typeface has a glyph for the character (no missing-glyph box).
  bool HasGlyph(uint32_t codePoint) const;

 private:
  TTF_Font* Open(int pixelSize) const;

  std::string file_;
  std::vector<unsigned char> bytes_;
  mutable std::map<int, TTF_Font*> faces_;
};

}  // namespace nr
