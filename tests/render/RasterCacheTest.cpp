// Rasterised art kept between runs: a later run takes the pixels from the cache, a changed file
// is never served from an old entry, a damaged entry is ignored and made again, and the atlas
// comes out the same with or without the cache. Deferred atlases cut their pages to the art.
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

#include "RenderFixture.h"
#include "platform/render/RasterCache.h"
#include "platform/render/Texture.h"

namespace nr::test {
namespace {

namespace fs = std::filesystem;

std::string SolidSvg(const std::string& fill) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="24" height="16"><rect width="24" height="16" fill=")" +
         fill + R"("/></svg>)";
}

std::vector<uint8_t> Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The pixels of a sprite's rectangle, row after row.
std::vector<uint32_t> PixelsOf(const Sprite& s) {
  std::vector<uint32_t> out;
  const SDL_Surface* page = s.texture->surface();
  for (int y = 0; y < s.rect.h; ++y)
    for (int x = 0; x < s.rect.w; ++x) {
      uint32_t v;
      std::memcpy(&v, static_cast<const uint8_t*>(page->pixels) + (s.rect.y + y) * page->pitch + (s.rect.x + x) * 4, 4);
      out.push_back(v);
    }
  return out;
}

class RasterCacheTest : public RenderTest {
 protected:
  fs::path CacheDir() const { return dir / "cache"; }
  fs::path Svg() const { return dir / "sprites" / "badge.svg"; }

  // A fresh deferring library (a new run) that loads the badge and realises it with the cache.
  std::vector<uint32_t> RunOnce(std::vector<std::string>* problems = nullptr, const fs::path& baked = {}) {
    SpriteLibrary lib(dir / "sprites");
    lib.SetDeferred(true);
    lib.SetRasterCache(CacheDir(), baked);
    std::unique_ptr<Sprite> badge = lib.Load("badge");
    EXPECT_TRUE(badge);
    if (!badge) return {};
    std::vector<std::string> found = lib.Realize();
    if (problems) *problems = found;
    EXPECT_TRUE(badge->texture);
    return badge->texture ? PixelsOf(*badge) : std::vector<uint32_t>{};
  }
  // An opaque w x h surface of one colour (0xRRGGBB).
  static SurfacePtr Solid(uint32_t rgb, int w = 24, int h = 16) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, Texture::kPixelFormat));
    SDL_FillRect(s.get(), nullptr, 0xFF000000u | rgb);
    return s;
  }
};

TEST_F(RasterCacheTest, ALaterRunTakesThePixelsOfTheSameBytesAndAChangedFileIsRasterisedAgain) {
  WriteFile("sprites/badge.svg", SolidSvg("#ff0000"));
  const std::vector<uint32_t> first = RunOnce();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), 0xFFFF0000u);
  const RasterCache cache(CacheDir());
  const fs::path entry = cache.EntryFile(Bytes(Svg()), 24, 16);
  ASSERT_TRUE(fs::exists(entry)) << "the first run keeps what it rasterised";
  ASSERT_TRUE(cache.Find(Bytes(Svg()), 24, 16));
  EXPECT_FALSE(cache.Find(Bytes(Svg()), 48, 32)) << "another raster size is another entry";

  // Prove the next run reads the entry: put other pixels under the same key.
  ASSERT_TRUE(cache.Store(Bytes(Svg()), *Solid(0x00ff00)));
  EXPECT_EQ(RunOnce().front(), 0xFF00FF00u);

  // The file changes: its new bytes have no entry, and the old one is never used for them.
  WriteFile("sprites/badge.svg", SolidSvg("#0000ff"));
  EXPECT_EQ(RunOnce().front(), 0xFF0000FFu);
  EXPECT_TRUE(fs::exists(cache.EntryFile(Bytes(Svg()), 24, 16)));
}

TEST_F(RasterCacheTest, ADamagedEntryIsIgnoredAndWrittenAgain) {
  struct Damage {
    const char* name;
    void (*apply)(const fs::path& entry);
  };
  const Damage cases[] = {
      {"truncated", [](const fs::path& e) { fs::resize_file(e, fs::file_size(e) / 2); }},
      {"cut after the header", [](const fs::path& e) { fs::resize_file(e, 56); }},
      {"empty", [](const fs::path& e) { fs::resize_file(e, 0); }},
      {"a byte of the pixels changed",
       [](const fs::path& e) {
         std::fstream f(e, std::ios::in | std::ios::out | std::ios::binary);
         f.seekg(-6, std::ios::end);
         const char c = static_cast<char>(f.get());
         f.seekp(-6, std::ios::end);
         f.put(static_cast<char>(c ^ 0x5a));
       }},
      {"another program's file", [](const fs::path& e) { std::ofstream(e, std::ios::binary) << "GIF89a not ours"; }},
      {"longer than its data", [](const fs::path& e) { std::ofstream(e, std::ios::binary | std::ios::app) << "tail"; }},
  };
  WriteFile("sprites/badge.svg", SolidSvg("#ff0000"));
  const std::vector<uint32_t> clean = RunOnce();
  const RasterCache cache(CacheDir());
  const fs::path entry = cache.EntryFile(Bytes(Svg()), 24, 16);
  for (const Damage& d : cases) {
    SCOPED_TRACE(d.name);
    ASSERT_TRUE(fs::exists(entry));
    d.apply(entry);
    EXPECT_FALSE(cache.Find(Bytes(Svg()), 24, 16));
    std::vector<std::string> problems;
    EXPECT_EQ(RunOnce(&problems), clean);
    EXPECT_TRUE(problems.empty());
    EXPECT_TRUE(cache.Find(Bytes(Svg()), 24, 16)) << "the run made the entry again";
  }
}

// The art baked at build time: read when the user's cache lacks it, with nothing rasterised or
// kept; the user's own entry comes first; a damaged baked entry is a miss, rasterised into the
// user's cache and the baked folder left as it was.
TEST_F(RasterCacheTest, BakedEntriesAreReadWhenTheUsersCacheLacksThemAndDamagedOnesAreMisses) {
  WriteFile("sprites/badge.svg", SolidSvg("#ff0000"));
  const fs::path bakedDir = dir / "baked";
  const RasterCache baked(bakedDir), user(CacheDir());
  // Other pixels under the badge's key prove where a run's pixels come from.
  ASSERT_TRUE(baked.Store(Bytes(Svg()), *Solid(0x00ff00)));
  std::vector<std::string> problems;
  EXPECT_EQ(RunOnce(&problems, bakedDir).front(), 0xFF00FF00u);
  EXPECT_TRUE(problems.empty());
  EXPECT_FALSE(fs::exists(CacheDir())) << "a baked hit is not stored again";

  ASSERT_TRUE(user.Store(Bytes(Svg()), *Solid(0x0000ff)));
  EXPECT_EQ(RunOnce(nullptr, bakedDir).front(), 0xFF0000FFu) << "the user's entry comes first";
  fs::remove_all(CacheDir());

  const fs::path entry = baked.EntryFile(Bytes(Svg()), 24, 16);
  fs::resize_file(entry, fs::file_size(entry) / 2);
  const auto damagedSize = fs::file_size(entry);
  EXPECT_EQ(RunOnce(&problems, bakedDir).front(), 0xFFFF0000u) << "rasterised, not the damaged entry";
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(user.Find(Bytes(Svg()), 24, 16)) << "kept in the user's cache";
  EXPECT_EQ(fs::file_size(entry), damagedSize) << "the baked folder is never written";
}

TEST_F(RasterCacheTest, TemporariesThatACrashLeftAreRemovedAndFreshOnesKept) {
  WriteFile("sprites/badge.svg", SolidSvg("#ff0000"));
  WriteFile("cache/0123-24x16.px.tmp-AbCdEf", "torn");
  WriteFile("cache/4567-24x16.px.tmp-GhIjKl", "being written");
  fs::last_write_time(CacheDir() / "0123-24x16.px.tmp-AbCdEf", fs::file_time_type::clock::now() - std::chrono::hours(2));
  RunOnce();
  EXPECT_FALSE(fs::exists(CacheDir() / "0123-24x16.px.tmp-AbCdEf"));
  EXPECT_TRUE(fs::exists(CacheDir() / "4567-24x16.px.tmp-GhIjKl")) << "another game may be writing it";
}

TEST_F(RasterCacheTest, AFolderThatCannotBeWrittenLeavesTheArtAsItIs) {
  WriteFile("sprites/badge.svg", SolidSvg("#ff0000"));
  WriteFile("cache", "a file where the folder should be");
  std::vector<std::string> problems;
  EXPECT_EQ(RunOnce(&problems).front(), 0xFFFF0000u);
  EXPECT_TRUE(problems.empty());
  EXPECT_TRUE(fs::is_regular_file(CacheDir()));
}

TEST_F(RasterCacheTest, TheGamesArtComesOutTheSameFromTheCache) {
  const fs::path sprites = fs::path(NR_CONTENT_DIR) / "sprites";
  const std::vector<std::string> names = {"level/truc/bg_truc_0_sky", "level/truc/tiles_truc", "ui/menu/title"};
  auto realise = [&](const fs::path& cacheDir, std::vector<std::vector<uint32_t>>& pixels) {
    SpriteLibrary lib(sprites);
    lib.SetDeferred(true);
    lib.SetRasterCache(cacheDir);
    std::vector<std::unique_ptr<Sprite>> loaded;
    for (const std::string& n : names) loaded.push_back(lib.Load(n));
    EXPECT_TRUE(lib.Realize().empty());
    pixels.clear();
    for (const auto& s : loaded) pixels.push_back(PixelsOf(*s));
  };
  std::vector<std::vector<uint32_t>> plain, cold, warm;
  realise({}, plain);
  realise(CacheDir(), cold);
  realise(CacheDir(), warm);
  EXPECT_TRUE(plain == cold);
  EXPECT_TRUE(plain == warm);
}

TEST_F(RasterCacheTest, TheCacheFolderIsTheUsersAndLibrariesWithoutOneWriteNothing) {
  const char* savedXdg = std::getenv("XDG_CACHE_HOME");
  const std::string restore = savedXdg ? savedXdg : "";
  setenv("XDG_CACHE_HOME", (dir / "xdg").c_str(), 1);
  EXPECT_EQ(RasterCache::DefaultFolder(), dir / "xdg" / "NightRaven" / "art");
  WriteFile("sprites/badge.svg", SolidSvg("#ff0000"));
  {
    SpriteLibrary lib(dir / "sprites");
    lib.SetDeferred(true);
    std::unique_ptr<Sprite> badge = lib.Load("badge");
    EXPECT_TRUE(lib.Realize().empty());
  }
  EXPECT_FALSE(fs::exists(dir / "xdg"));
  if (savedXdg) setenv("XDG_CACHE_HOME", restore.c_str(), 1);
  else unsetenv("XDG_CACHE_HOME");
}

// Pages opened for art known ahead are cut to a power of two rows and hold every image where an
// immediate library puts it; art loaded afterwards still finds room.
TEST_F(RasterCacheTest, PlannedPagesAreCutToTheArtWithTheSameLayout) {
  const std::pair<int, int> sizes[] = {{100, 40}, {60, 30}, {80, 20}, {40, 40}};
  for (size_t i = 0; i < std::size(sizes); ++i)
    WritePng("img" + std::to_string(i), sizes[i].first, sizes[i].second, [i](int, int) { return 0x101010u * (i + 1); });
  SpriteLibrary immediate(dir / "sprites", 256);
  SpriteLibrary deferred(dir / "sprites", 256);
  deferred.SetDeferred(true);
  std::vector<std::unique_ptr<Sprite>> a, b;
  for (size_t i = 0; i < std::size(sizes); ++i) {
    a.push_back(immediate.Load("img" + std::to_string(i)));
    b.push_back(deferred.Load("img" + std::to_string(i)));
  }
  ASSERT_TRUE(deferred.Realize().empty());
  ASSERT_EQ(deferred.atlas().textures().size(), immediate.atlas().textures().size());
  for (size_t i = 0; i < std::size(sizes); ++i) {
    EXPECT_EQ(b[i]->rect, a[i]->rect) << i;
    EXPECT_EQ(PixelsOf(*b[i]), PixelsOf(*a[i])) << i;
  }
  for (const auto& t : deferred.atlas().textures()) {
    EXPECT_EQ(t->width(), 256);
    EXPECT_LT(t->height(), 256);
    EXPECT_EQ(t->height() & (t->height() - 1), 0) << t->height() << " rows";
  }
  // Art loaded later (the next scene's) waits for the next draw and opens pages of its own size.
  WritePng("late", 250, 200, [](int, int) { return 0x00ff00u; });
  std::unique_ptr<Sprite> late = deferred.Load("late");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->texture, nullptr);
  ASSERT_TRUE(deferred.Realize().empty());
  ASSERT_TRUE(late->texture);
  EXPECT_EQ(PixelsOf(*late).front(), 0xFF00FF00u);
}

}  // namespace
}  // namespace nr::test
