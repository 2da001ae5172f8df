#pragma once
// Rasterised art kept between runs, so that a window's first frame need not draw every SVG again.
//
// One file per image in the cache folder, named after a hash of the source file's bytes and the
// size it is drawn at. Each file starts with a header that repeats the whole key (the source's
// length and two independent hashes of its bytes, the raster size, the cache format and the
// rasteriser's version), followed by the pixels (32-bit ARGB) compressed with a checksum. An entry
// whose header does not match, whose data is truncated or damaged, is a miss and is written again;
// a changed source file hashes differently and is never served from an old entry. Entries are
// written to a temporary sibling and renamed into place, so a reader sees a whole file or none.
//
// A second, read-only folder may hold entries made when the game was built (the baked art shipped
// with it): a lookup tries the per-user folder first, then that one; entries are only ever written
// to the per-user folder. A damaged or foreign baked entry is a miss like any other.
//
// Safe to use from several threads at once: each call touches only its own entry's files.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/SdlHandles.h"

namespace nr {

class RasterCache {
 public:
  explicit RasterCache(std::filesystem::path folder, std::filesystem::path baked = {});

  // The pixels cached for `source` (the image file's bytes) drawn at `width` by `height`, as an
  // ARGB8888 surface; null on a miss, a damaged entry or any read problem.
  SurfacePtr Find(const std::vector<uint8_t>& source, int width, int height) const;
  // The same pixels written straight into `pixels` (rows `pitch` bytes apart); false, with whatever
  // was written there by then to be overwritten, on a miss or a damaged entry.
  bool FindInto(const std::vector<uint8_t>& source, int width, int height, uint8_t* pixels, int pitch) const;
  // Keeps `pixels` (the rasteriser's output for `source`, any pixel format) for later runs. False
  // when it could not be written (the run goes on without: the cache is only a shortcut).
  bool Store(const std::vector<uint8_t>& source, const SDL_Surface& pixels) const;

  // Deletes temporary files that writes interrupted by a crash left behind (older than ten
  // minutes, so that another running game's write in progress is left alone).
  void RemoveStaleTemporaries() const;

  // The entry's file for `source` at that size (for tests that damage it).
  std::filesystem::path EntryFile(const std::vector<uint8_t>& source, int width, int height) const;
  const std::filesystem::path& folder() const { return folder_; }
  const std::filesystem::path& baked() const { return baked_; }

  // The per-user cache folder for rasterised art: $XDG_CACHE_HOME/NightRaven/art, else
  // ~/.cache/NightRaven/art; empty when neither variable is set.
  static std::filesystem::path DefaultFolder();

 private:
  std::filesystem::path folder_;
  std::filesystem::path baked_;  // read-only entries made at build time; empty: none
};

}  // namespace nr
