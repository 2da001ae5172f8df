// Headless captures of a small scene: sprite order, flips, rotation, a tile layer with Tiled flip
// flags, the background and the 16:9 bars, checked pixel by pixel at known spots.
#include <SDL_image.h>

#include "RenderFixture.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SceneCapture.h"
#include "platform/render/TileLayerRenderer.h"

namespace nr::test {
namespace {

// These are the camera's 0.2, 0.4 and 0.6 times 255.
constexpr Rgb kBackground{51, 102, 153};
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255};
constexpr Rgb kGreen{0, 255, 0}, kYellow{255, 255, 0}, kMagenta{255, 0, 255}, kCyan{0, 255, 255};
constexpr Rgb kOrange{255, 128, 0}, kDark{32, 32, 32}, kWhite{255, 255, 255};

// The sprites stand in a row at y 2 and the tile layer lies below them, leaving open background
// between and beside them. Every test starts from this scene, and positions assume a camera at the
// origin with size 6.
class SceneCaptureTest : public RenderTest {
 protected:
  void SetUp() override {
    WriteSolid("white", 0xFFFFFF);
    // Quadrants: top-left green, top-right yellow, bottom-left magenta, bottom-right cyan.
    WritePng("quad", 100, 100, [](int x, int y) {
      return y < 50 ? (x < 50 ? 0x00FF00u : 0xFFFF00u) : (x < 50 ? 0xFF00FFu : 0x00FFFFu);
    });
    // Two 100 px tiles: orange, and dark-left / white-right.
    WritePng("tiles", 200, 100, [](int x, int) { return x < 100 ? 0xFF8000u : (x < 150 ? 0x202020u : 0xFFFFFFu); });
    Install();

    Camera* cam = MakeCamera({0, 0});
    cam->backgroundColor = Color{0.2f, 0.4f, 0.6f, 1};
    // Created first but ordered above the blue one, which it overlaps on x in [-6, -5.5].
    MakeSprite("Red", SpriteNamed("white"), {-6, 2, 0}, 2, Color{1, 0, 0, 1});
    // Blue spans x -6 to -5 and Red -6.5 to -5.5, so each also has a strip where it shows alone.
    MakeSprite("Blue", SpriteNamed("white"), {-5.5f, 2, 0}, 1, Color{0, 0, 1, 1});

    Sprite* quad = SpriteNamed("quad");
    MakeSprite("Plain", quad, {0, 2, 0});
    MakeSprite("FlipX", quad, {2, 2, 0})->flipX = true;
    MakeSprite("FlipY", quad, {4, 2, 0})->flipY = true;
    MakeSprite("Mirrored", quad, {6, 2, 0})->transform().SetLocalScale({-1, 1, 1});
    // The turn is counter-clockwise: the green top-left corner at (-0.5, 0.5) moves to (-0.5,
    // -0.5), the bottom-left.
    MakeSprite("Turned", quad, {8, 2, 0})->transform().SetLocalRotation(90);

    GameObject* layer = scene().CreateObject("Ground");
    // The position is the layer's bottom-left corner. Three by two one-unit cells then cover x -3
    // to 0 and y -5 to -3.
    layer->transform().SetPosition({-3, -5, 0});
    auto* tiles = layer->AddComponent<TileLayerRenderer>();
    TileSet ts;
    ts.image = SpriteNamed("tiles");
    ts.tileWidth = ts.tileHeight = 100;
    tiles->tilesets.push_back(ts);
    const uint32_t H = TileLayerRenderer::kFlipHorizontal, D = TileLayerRenderer::kFlipDiagonal;
    // Rows are listed from the top, and 0 leaves a cell empty. Tile 2 is dark on the left and
    // white on the right: H swaps those halves, while D exchanges the axes, so dark ends up on top
    // and white below.
    tiles->SetTiles(3, 2, {1, 0, 2,  //
                           2 | H, 1, 2 | D});
  }

  // The colour at a world point of a capture whose viewport is `vp` (camera at the origin, size 6).
  static Rgb At(SDL_Surface* s, const SDL_Rect& vp, Vec2 world) {
    // World y points up and pixel y points down, hence the subtraction from the top edge at 6. In
    // a 1280 x 720 viewport one unit is 60 px, so world (-2.5, -3.5) lands at about pixel (490,
    // 570).
    const float u = (world.x + 32.0f / 3.0f) / (64.0f / 3.0f), v = (6.0f - world.y) / 12.0f;
    return PixelAt(s, vp.x + static_cast<int>(u * static_cast<float>(vp.w)),
                   vp.y + static_cast<int>(v * static_cast<float>(vp.h)));
  }
};

// The points keep at least a quarter unit, 15 px at 1280 x 720, from any colour edge, so rounding
// in At cannot pick the neighbouring colour. Keep that distance when adding one.
struct Probe {
  const char* what;
  Vec2 world;
  Rgb expected;
};

TEST_F(SceneCaptureTest, PngShowsSortingFlipsAndTilesAtTheirPlaces) {
  const std::string png = (dir / "shot.png").string();
  std::string error;
  // The capture goes through a file and back, so this covers the PNG encoding as well as the
  // drawing.
  ASSERT_TRUE(RenderSceneToPng(scene(), png, 1280, 720, &error)) << error;
  SurfacePtr shot(IMG_Load(png.c_str()));
  ASSERT_TRUE(shot) << IMG_GetError();
  ASSERT_EQ(shot->w, 1280);
  ASSERT_EQ(shot->h, 720);

  const Probe probes[] = {
      {"higher sortingOrder wins the overlap", {-5.75f, 2}, kRed},
      {"lower order shows outside the overlap", {-5.25f, 2}, kBlue},
      {"tint of the upper sprite", {-6.25f, 2}, kRed},
      {"unflipped top-left", {-0.25f, 2.25f}, kGreen},
      {"unflipped bottom-right", {0.25f, 1.75f}, kCyan},
      {"flipX top-left shows top-right", {1.75f, 2.25f}, kYellow},
      {"flipY top-left shows bottom-left", {3.75f, 2.25f}, kMagenta},
      {"negative x scale mirrors", {5.75f, 2.25f}, kYellow},
      {"rotation 90 turns top-left to bottom-left", {7.75f, 1.75f}, kGreen},
      {"tile 1 at the top-left cell", {-2.5f, -3.5f}, kOrange},
      {"empty cell shows the background", {-1.5f, -3.5f}, kBackground},
      {"tile 2 left half", {-0.75f, -3.5f}, kDark},
      {"tile 2 right half", {-0.25f, -3.5f}, kWhite},
      {"horizontal flip: left half white", {-2.75f, -4.5f}, kWhite},
      {"horizontal flip: right half dark", {-2.25f, -4.5f}, kDark},
      {"tile 1 in the bottom row", {-1.5f, -4.5f}, kOrange},
      {"diagonal flip: dark on top", {-0.5f, -4.25f}, kDark},
      {"diagonal flip: white below", {-0.5f, -4.75f}, kWhite},
      {"below the layer", {-1.5f, -5.5f}, kBackground},
      {"open sky", {8, -4}, kBackground},
  };
  const SDL_Rect full{0, 0, 1280, 720};
  for (const Probe& p : probes) {
    const Rgb got = At(shot.get(), full, p.world);
    EXPECT_TRUE(Near(got, p.expected)) << p.what << ": got " << got << ", expected " << p.expected;
  }
}

// A quad far larger than the view goes in pieces, each copied on its own: they must meet exactly.
TEST_F(SceneCaptureTest, AQuadLargerThanTheViewCoversItWithoutSeams) {
  // Order 10 puts the strip above everything SetUp made, whose highest order is 2, so any other
  // colour in the capture is a gap in the strip.
  SpriteRenderer* strip = MakeSprite("Strip", SpriteNamed("white"), {0.3f, 0.1f, 0}, 10, Color{0, 1, 0, 1});
  // The one-unit sprite grows to span x -20.55 to 21.15 and y -6.55 to 6.75, past the view on all
  // four sides. The uneven numbers keep its edges off whole pixels.
  strip->transform().SetLocalScale({41.7f, 13.3f, 1});
  SurfacePtr shot = RenderSceneToSurface(scene(), 1280, 720, nullptr);
  ASSERT_TRUE(shot);
  // The comparison is exact, without Near's tolerance, so even a slightly blended seam counts.
  // Counting gives one failure rather than one for each pixel.
  int off = 0;
  for (int y = 0; y < 720; ++y)
    for (int x = 0; x < 1280; ++x) off += !(PixelAt(shot.get(), x, y) == kGreen);
  EXPECT_EQ(off, 0) << "pixels not covered by the strip";
}

TEST_F(SceneCaptureTest, OtherShapesGetBlackBarsAroundTheSameView) {
  struct Case {
    int w, h;
    SDL_Rect viewport;
    SDL_Point bar;  // a pixel on a bar, or {-1, -1} without bars
  };
  // The view keeps 16:9. At 1280 x 900 the width limits it to 720 rows, and the 180 left over
  // split into 90 above and below; at 1600 x 720 the spare 320 columns split into 160 on each
  // side.
  const Case cases[] = {
      {1280, 720, {0, 0, 1280, 720}, {-1, -1}},
      {1280, 900, {0, 90, 1280, 720}, {640, 45}},       // taller: bars above and below
      {1600, 720, {160, 0, 1280, 720}, {80, 360}},      // wider: bars left and right
      {320, 180, {0, 0, 320, 180}, {-1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    std::string error;
    SurfacePtr shot = RenderSceneToSurface(scene(), c.w, c.h, &error);
    ASSERT_TRUE(shot) << error;
    // The computed viewport is first held against the literal one, then used to find the same
    // world points at each size.
    const SDL_Rect vp = RenderBackend::Letterbox(c.w, c.h);
    EXPECT_EQ(vp.x, c.viewport.x);
    EXPECT_EQ(vp.y, c.viewport.y);
    EXPECT_EQ(vp.w, c.viewport.w);
    EXPECT_EQ(vp.h, c.viewport.h);
    if (c.bar.x >= 0) {
      // Bars are exactly black and do not take the camera's background colour.
      EXPECT_EQ(PixelAt(shot.get(), c.bar.x, c.bar.y), kBlack);
    }
    EXPECT_TRUE(Near(At(shot.get(), vp, {8, -4}), kBackground));
    EXPECT_TRUE(Near(At(shot.get(), vp, {-6.25f, 2}), kRed));
    EXPECT_TRUE(Near(At(shot.get(), vp, {-2.5f, -3.5f}), kOrange));
  }
}

TEST_F(SceneCaptureTest, SceneWithoutCameraIsBlack) {
  // The sprites and the layer stay active, so the black centre pixel shows that without a camera
  // neither they nor the background colour are drawn.
  scene().Find("Camera")->SetActive(false);
  SurfacePtr shot = RenderSceneToSurface(scene(), 64, 36);
  ASSERT_TRUE(shot);
  EXPECT_EQ(PixelAt(shot.get(), 32, 18), kBlack);
}

TEST_F(SceneCaptureTest, UnwritablePathIsAOneLineErrorNamingIt) {
  // The folder in between is deliberately never created, so the file cannot be opened for writing.
  const std::string png = (dir / "no_such_folder" / "shot.png").string();
  std::string error;
  EXPECT_FALSE(RenderSceneToPng(scene(), png, 128, 72, &error));
  EXPECT_NE(error.find(png), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos);
}

}  // namespace
}  // namespace nr::test
