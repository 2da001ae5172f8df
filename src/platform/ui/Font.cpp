/*
 * Holds a font file in memory and opens a face from it for each pixel size on first use. The
 * constructor opens one probe face to prove the data is readable, and that face becomes the first
 * cache entry.
 */
#include "platform/ui/Font.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "platform/core/ContentError.h"

namespace nr {

namespace {
constexpr int kProbeSize = 16;
}

Font::Font(std::string file) : file_(std::move(file)) {
  std::ifstream in(file_, std::ios::binary);
  if (!in) throw ContentError(file_, "cannot read the font file");
  bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (TTF_Init() != 0) throw ContentError(file_, std::string("cannot start the font renderer: ") + TTF_GetError());
  TTF_Font* probe = Open(kProbeSize);
  if (!probe) {
    // The message is copied before the library shuts down. The destructor does not run when a
    // constructor throws, so TTF_Init is balanced here.
    const std::string why = TTF_GetError();
    TTF_Quit();
    throw ContentError(file_, "not a font SDL_ttf can read (" + ContentError::OneLine(why) + ")");
  }
  faces_.emplace(kProbeSize, probe);
}

Font::~Font() {
  // Faces must be closed before TTF_Quit and while bytes_ still exists, since they read from that
  // memory.
  for (auto& [size, face] : faces_) TTF_CloseFont(face);
  faces_.clear();
  TTF_Quit();
}

TTF_Font* Font::Open(int pixelSize) const {
  if (bytes_.empty()) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  if (!rw) return nullptr;
  // The 1 makes SDL_ttf close the stream itself, even when opening fails.
  return TTF_OpenFontRW(rw, 1, pixelSize);
}

TTF_Font* Font::AtSize(int pixelSize) const {
  pixelSize = std::clamp(pixelSize, kMinSize, kMaxSize);
  auto it = faces_.find(pixelSize);
  if (it != faces_.end()) return it->second;
  TTF_Font* face = Open(pixelSize);
  if (face) faces_.emplace(pixelSize, face);
  return face;
}

bool Font::HasGlyph(uint32_t codePoint) const {
  TTF_Font* face = AtSize(kProbeSize);
  return face && TTF_GlyphIsProvided32(face, codePoint) != 0;
}

}  // namespace nr
