#pragma once
// Loads sprites by name from a folder (content/sprites), packing every image into the atlas once.
//
// Names: "hero" is hero.png (or hero.svg) in the folder, sub-folders with "/" ("ui/button");
// "hero_run_0" is a frame named in one of the folder's sprite sheets (see SpriteSheet). An image
// file wins over a frame of the same name. The library owns the textures; sprites point into them.
//
// Deferred pixels: a deferring library measures and checks each image when it loads (PNGs are
// decoded, SVGs read for their size) and makes its sprites at their final size, but packs pixels
// into the atlas only when Realize runs, before the next draw (all that was loaded since the last
// one: a scene's art at once, in parallel and through the raster cache), in load order, so the
// atlas comes out as it would have at load. Until then its sprites have no texture. Runs that never
// draw (headless runs without a screenshot, most tests) so skip rasterising the art.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "platform/core/ContentError.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteSheet.h"
#include "platform/render/TextureAtlas.h"

namespace nr {

class Runtime;

class SpriteLibrary {
 public:
  explicit SpriteLibrary(std::filesystem::path folder, int atlasPageSize = 2048, bool smooth = true);
  ~SpriteLibrary();  // waits for the raster cache's writes

  // A new sprite for `name`, or null when there is no such image or frame. Throws ContentError
  // (naming the file) for an image that cannot be decoded or a malformed sheet.
  std::unique_ptr<Sprite> Load(const std::string& name);
  // The whole of an image anywhere on disk (tileset images of a level), kept by the library.
  // Throws ContentError for a missing or damaged file.
  Sprite* LoadFile(const std::filesystem::path& file);
  // A sprite of pixels made in code (a generated dot or gradient), packed into the atlas like a
  // file's; add it to the resource cache to find it by name. Throws std::runtime_error when out of memory.
  std::unique_ptr<Sprite> FromPixels(SDL_Surface& pixels, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  // Defers packing pixels until Realize (see above). Only before the first load.
  void SetDeferred(bool deferred) { deferred_ = deferred; }
  bool deferred() const { return deferred_; }
  // Images loaded and not packed yet.
  bool pending() const { return !pending_.empty(); }
  // Packs every deferred image loaded since the last call, in load order, and gives its sprites
  // their texture and place. Returns the problems of images that could not be rasterised (their
  // sprites stay without texture).
  std::vector<std::string> Realize();
  // Keeps rasterised SVGs in `folder` between runs (see RasterCache), also reading those baked into
  // the read-only `baked` folder at build time; both empty turn it off.
  void SetRasterCache(const std::filesystem::path& folder, const std::filesystem::path& baked = {});

  // The file a sprite name refers to when it is an image name.
  std::filesystem::path ImagePathFor(const std::string& name) const;

  const std::filesystem::path& folder() const { return folder_; }
  const TextureAtlas& atlas() const { return atlas_; }

 private:
  struct Image {
    Texture* texture = nullptr;
    PixelRect rect;  // within texture (only the size while pending)
    const SpriteSheet* sheet = nullptr;
    int pending = -1;  // index into pending_ until realised
  };
  // Pixels waiting for Realize, and whatever must learn where they went.
  struct Pending {
    std::filesystem::path file;  // decoded at Realize when `pixels` is null (an SVG)
    SurfacePtr pixels;
    Image* image = nullptr;
    std::vector<Sprite*> sprites;
  };
  const Image& LoadImage(const std::filesystem::path& file);
  // A pending image's pixels into its place; on a raster cache miss its bytes go to `unstored`.
  void Rasterise(Pending& pending, const TextureAtlas::Placement& place, std::vector<uint8_t>& unstored) const;
  // An image rasterised for want of a cache entry, to be kept from its place in the atlas.
  struct Unstored {
    std::vector<uint8_t> source;
    const Texture* texture;
    PixelRect rect;
  };
  void StoreInBackground(std::vector<Unstored> images);
  void WaitForStores();
  void IndexSheets();
  std::unique_ptr<Sprite> MakeSprite(const Image& image, const std::filesystem::path& file,
                                     const SpriteFrame* frame);
  bool FindImage(const std::string& name, std::filesystem::path& out) const;

  std::filesystem::path folder_;
  TextureAtlas atlas_;
  bool indexed_ = false;
  bool deferred_ = false;
  bool cacheSwept_ = false;  // the raster cache's stale temporaries deleted
  std::unique_ptr<RasterCache> rasterCache_;
  std::thread cacheWriter_;
  std::vector<Pending> pending_;
  std::map<std::string, std::unique_ptr<SpriteSheet>> sheets_;   // by sheet file
  std::map<std::string, const SpriteSheet*> sheetOfImage_;       // by image file
  std::unordered_map<std::string, const SpriteSheet*> frames_;   // frame name -> its sheet
  std::map<std::string, ContentError> frameProblems_;            // frame name -> why it cannot be used
  std::vector<ContentError> brokenSheets_;                       // sheets that did not parse
  std::map<std::string, ContentError> brokenSheetOfImage_;       // by the image such a sheet describes
  std::map<std::string, Image> images_;                          // by image file
  std::map<std::string, std::unique_ptr<Sprite>> fileSprites_;   // LoadFile results
};

// The sprite `name` from the runtime's resources; throws ContentError naming the file it looked for
// when there is no such sprite. For code that cannot go on without it.
Sprite* RequireSprite(Runtime& runtime, const std::string& name);

}  // namespace nr
