// Sprites by name: whole images, sheet frames and strips, atlas packing, and damaged content.
#include "RenderFixture.h"
#include "platform/core/ContentError.h"
#include "platform/render/ImageLimits.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureAtlas.h"

namespace nr::test {
namespace {

// There is no shared SetUp: the tests write their own files, and Install comes after them because
// content and page size differ from test to test.
class SpriteLoadingTest : public RenderTest {};

// Works on its own copy and flips one bit, leaving the length unchanged. The position must lie
// inside the string.
std::string FlipByte(std::string bytes, size_t at) {
  bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
  return bytes;
}

TEST_F(SpriteLoadingTest, SheetFramesAndStripsCutTheImage) {
  // Red holds x and green holds y, so a pixel read back from the atlas tells which image position
  // it came from.
  WritePng("hero", 128, 64, [](int x, int y) { return static_cast<uint32_t>((x << 16) | (y << 8)); });
  // The strip starts at x 64 and has four 16 px columns, which reach the image's right edge at
  // 128. Cells 0 to 3 fill the first row, and 4 and 5 wrap to y 32.
  WriteFile("sprites/hero.json", R"({
    "pixelsPerUnit": 32, "pivot": [0.5, 0],
    "frames": {"hero_idle": {"rect": [0, 0, 64, 64], "pivot": [0.25, 0.75]}},
    "strips": [{"prefix": "hero_run_", "rect": [64, 0, 16, 32], "count": 6, "columns": 4, "spacing": 0}]
  })");
  Install();

  Sprite* whole = SpriteNamed("hero");
  ASSERT_TRUE(whole);
  EXPECT_EQ(whole->rect.w, 128);
  EXPECT_FLOAT_EQ(whole->width(), 4.0f);  // 128 px at 32 px per unit
  EXPECT_EQ(whole->pivot, Vec2(0.5f, 0));

  Sprite* idle = SpriteNamed("hero_idle");
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->texture, whole->texture);
  // Sprite rects are in atlas page coordinates, so the frame's place in the sheet is added to
  // where the whole image was packed.
  EXPECT_EQ(idle->rect, (PixelRect{whole->rect.x, whole->rect.y, 64, 64}));
  EXPECT_EQ(idle->pivot, Vec2(0.25f, 0.75f));
  EXPECT_FLOAT_EQ(idle->height(), 2.0f);

  struct Cell {
    const char* name;
    int dx, dy;
  };
  // Cell 3 sits at 64 + 3 * 16 = 112. Cell 4 returns to x 64 one row down, and cell 5 follows at
  // 80.
  for (const Cell& c : {Cell{"hero_run_0", 64, 0}, Cell{"hero_run_3", 112, 0}, Cell{"hero_run_4", 64, 32},
                        Cell{"hero_run_5", 80, 32}}) {
    Sprite* s = SpriteNamed(c.name);
    ASSERT_TRUE(s) << c.name;
    EXPECT_EQ(s->rect, (PixelRect{whole->rect.x + c.dx, whole->rect.y + c.dy, 16, 32})) << c.name;
    EXPECT_EQ(s->pivot, Vec2(0.5f, 0)) << c.name;  // the sheet's default
  }
  // A count of 6 names cells 0 to 5 only.
  EXPECT_EQ(SpriteNamed("hero_run_6"), nullptr);

  // The atlas holds the image's own pixels at the sprite's rect.
  SDL_Surface* page = idle->texture->surface();
  // The idle frame starts at the image's origin, so its pixel (10, 20) must hold red 10 and green
  // 20.
  const Rgb px = PixelAt(page, idle->rect.x + 10, idle->rect.y + 20);
  EXPECT_EQ(px, (Rgb{10, 20, 0}));
}

TEST_F(SpriteLoadingTest, ImagesShareAtlasPagesUntilFullAndHugeOnesGetTheirOwn) {
  // Each 100 px image takes 102 px with its one-pixel border. Two fit across 256 and two down, so
  // the first four share a page and the fifth starts another.
  for (int i = 0; i < 5; ++i) WriteSolid("tile" + std::to_string(i), 0x102030u * static_cast<uint32_t>(i + 1), 100, 100);
  WriteSolid("huge", 0xFFFFFF, 300, 40);
  WriteSolid("sub/leaf", 0x00FF00, 10, 10);
  SpriteLibrary& lib = Install(256);  // two 102 px images per shelf, two shelves per page

  std::vector<Sprite*> tiles;
  for (int i = 0; i < 5; ++i) tiles.push_back(SpriteNamed("tile" + std::to_string(i)));
  for (Sprite* s : tiles) ASSERT_TRUE(s);
  for (int i = 1; i < 4; ++i) EXPECT_EQ(tiles[i]->texture, tiles[0]->texture);
  EXPECT_NE(tiles[4]->texture, tiles[0]->texture);

  Sprite* huge = SpriteNamed("huge");
  ASSERT_TRUE(huge);
  // An image wider than the page gets a page of its own size plus the border: 300 + 2.
  EXPECT_EQ(huge->texture->width(), 302);
  EXPECT_TRUE(SpriteNamed("sub/leaf"));
  // Two pages for the tiles and one for the huge image; the 10 px leaf finds room without a
  // fourth.
  EXPECT_EQ(lib.atlas().textures().size(), 3u);

  // No two images overlap, borders included.
  for (size_t i = 0; i < tiles.size(); ++i)
    for (size_t j = i + 1; j < tiles.size(); ++j) {
      if (tiles[i]->texture != tiles[j]->texture) continue;
      const PixelRect a = tiles[i]->rect, b = tiles[j]->rect;
      // The strict comparison with the extra 1 asks for at least two pixels between neighbours,
      // one border pixel from each image.
      const bool apart = a.x + a.w + 1 < b.x || b.x + b.w + 1 < a.x || a.y + a.h + 1 < b.y || b.y + b.h + 1 < a.y;
      EXPECT_TRUE(apart) << i << " and " << j;
    }
  // The same name twice is the same resource.
  EXPECT_EQ(SpriteNamed("tile0"), tiles[0]);
}

TEST_F(SpriteLoadingTest, GeneratedPixelsJoinTheAtlasAndTheCache) {
  WriteSolid("file", 0xFFFFFF, 10, 10);
  SpriteLibrary& lib = Install();
  SurfacePtr dot(SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(dot.get(), nullptr, SDL_MapRGBA(dot->format, 0, 0, 255, 255));
  // The last two arguments are the pivot and the pixels per unit, so 4 px at 4 per unit make the
  // sprite 1 unit wide.
  std::unique_ptr<Sprite> made = lib.FromPixels(*dot, {0.5f, 0}, 4);
  // The name must be set before the sprite is moved into the resources, as it is the key the
  // lookup below uses. After the move, made is null.
  made->name = "dot";
  rt.resources().Add(typeid(Sprite), std::move(made));
  Sprite* s = SpriteNamed("dot");
  ASSERT_TRUE(s);
  // Pixels made in memory land on the same page as an image loaded from a file, so the two can be
  // drawn in one batch.
  EXPECT_EQ(s->texture, SpriteNamed("file")->texture);
  EXPECT_FLOAT_EQ(s->width(), 1.0f);
  EXPECT_EQ(PixelAt(s->texture->surface(), s->rect.x + 3, s->rect.y + 3), (Rgb{0, 0, 255}));
}

TEST_F(SpriteLoadingTest, SvgImagesLoadAtTheirOwnSize) {
  WriteFile("sprites/badge.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
  Install();
  Sprite* s = SpriteNamed("badge");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->rect.w, 40);
  EXPECT_EQ(s->rect.h, 20);
  // The middle pixel is checked, well away from edges that the rasteriser may blend.
  EXPECT_EQ(PixelAt(s->texture->surface(), s->rect.x + 20, s->rect.y + 10), (Rgb{255, 0, 0}));
}

TEST_F(SpriteLoadingTest, UnknownOrEscapingNamesAreMissingAndRequireNamesTheFile) {
  WriteSolid("real", 0xFFFFFF);
  Install();
  // The second name leads back to a file that exists, yet it gives null because it steps out of
  // the sprite folder on the way.
  for (const char* name : {"nothing", "../sprites/real", "/etc/passwd", ""}) EXPECT_EQ(SpriteNamed(name), nullptr) << name;
  try {
    // Where a plain lookup gives null, RequireSprite throws, and its message holds the full path
    // of the expected PNG.
    RequireSprite(rt, "nothing");
    FAIL() << "expected a ContentError";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find((dir / "sprites" / "nothing.png").string()), std::string::npos) << e.what();
  }
  EXPECT_TRUE(RequireSprite(rt, "real"));
}

TEST_F(SpriteLoadingTest, DamagedContentIsAOneLineErrorNamingTheFile) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // written as given
    // The sheet cases with readable JSON ask for the frame f, so the error must arise from looking
    // up a frame and still name the sheet that lists it.
    const char* name;                                        // sprite to ask for
    const char* file;                                        // must appear in the message
    const char* problem;                                     // and this
  };
  std::string png;
  {
    WriteSolid("good", 0x123456, 8, 8);
    std::ifstream in(dir / "sprites" / "good.png", std::ios::binary);
    // The bytes of a valid 8 x 8 PNG are kept in memory as raw material for the cases, since the
    // loop below deletes the folder.
    png.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Cutting 20 bytes removes the 12-byte end chunk and part of the one before. Byte 40 is the last
  // type letter of the chunk after the header, which its checksum covers. 23200 x 23200 pixels at
  // 4 bytes are 2152960000, just past a signed 32-bit integer. At 96 px per inch 300 cm are 11339
  // px and 2 in are 192. 8000 x 8000 passes the limit per side but makes 64 million pixels. The
  // frame at 4 with size 8 ends at 12, outside an 8 px image.
  const Case cases[] = {
      {"garbage bytes", {{"sprites/broken.png", "this is not a picture"}}, "broken", "broken.png", "not a PNG"},
      {"truncated png", {{"sprites/cut.png", png.substr(0, png.size() - 20)}}, "cut", "cut.png", "cut short"},
      {"flipped bit", {{"sprites/bit.png", FlipByte(png, 40)}}, "bit", "bit.png", "checksum"},
      {"empty file", {{"sprites/empty.png", ""}}, "empty", "empty.png", "empty"},
      {"svg that is not svg", {{"sprites/pic.svg", "hello"}}, "pic", "pic.svg", "not an SVG"},
      // Sizes that would overflow the rasteriser or take gigabytes are refused before it starts.
      {"huge svg", {{"sprites/big.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="23200" height="23200"/>)"}},
       "big", "big.svg", "23200 x 23200 pixels"},
      {"huge svg in other units", {{"sprites/big.svg", R"(<svg width='300cm' height="2in"></svg>)"}},
       "big", "big.svg", "11339 x 192 pixels"},
      {"huge svg by its view box", {{"sprites/big.svg", R"(<svg viewBox="0,0 9000 9000"></svg>)"}},
       "big", "big.svg", "at most 8192 per side"},
      {"svg too many pixels", {{"sprites/big.svg", R"(<svg width="8000" height="8000"></svg>)"}},
       "big", "big.svg", "million in all"},
      {"sheet not json", {{"sprites/s.png", png}, {"sprites/s.json", "{frames: oops"}}, "s", "s.json", "JSON"},
      {"frame outside the image",
       {{"sprites/s.png", png}, {"sprites/s.json", R"({"frames": {"f": {"rect": [4, 4, 8, 8]}}})"}},
       "f", "s.json", "outside the 8x8 image"},
      {"bad rect",
       {{"sprites/s.png", png}, {"sprites/s.json", R"({"frames": {"f": {"rect": [0, 0, -1, 8]}}})"}},
       "f", "s.json", "\"rect\""},
      {"sheet image missing", {{"sprites/lost.json", R"({"image": "gone.png", "frames": {"f": {"rect": [0, 0, 1, 1]}}})"}},
       "f", "lost.json", "gone.png"},
      {"frame in two sheets",
       {{"sprites/a.png", png}, {"sprites/a.json", R"({"frames": {"f": {"rect": [0, 0, 1, 1]}}})"},
        {"sprites/b.png", png}, {"sprites/b.json", R"({"frames": {"f": {"rect": [0, 0, 1, 1]}}})"}},
       "f", "b.json", "a.json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cases reuse names such as s.json and big.svg, so files left from an earlier case could
    // change which error appears.
    std::filesystem::remove_all(dir / "sprites");
    for (const auto& [file, text] : c.files) WriteFile(file, text);
    PrefStore p;
    // A new runtime for each case starts without sprites or sheets remembered from the one before.
    Runtime fresh(p, 1);
    RenderSettings settings;
    settings.contentDir = dir.string();
    InstallRendering(fresh, settings);
    // Installation stays outside the try: a damaged file must not stop rendering from being set
    // up, and its error is expected only when the sprite is asked for.
    try {
      fresh.resources().Get<Sprite>(c.name);
      ADD_FAILURE() << "expected a ContentError";
    } catch (const ContentError& e) {
      const std::string msg = e.what();
      EXPECT_NE(msg.find(c.file), std::string::npos) << msg;
      EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
      EXPECT_EQ(msg.find('\n'), std::string::npos) << msg;
    }
  }
}


TEST(TextureAtlasLimitTest, APageIsNeverLargerThanTheLimit) {
  // A request for 1048576 px per side is cut down to the limit, while 2048 is kept as given.
  EXPECT_EQ(TextureAtlas(1 << 20).pageSize(), kMaxAtlasPageSide);
  EXPECT_EQ(TextureAtlas(2048).pageSize(), 2048);
}

}  // namespace
}  // namespace nr::test
