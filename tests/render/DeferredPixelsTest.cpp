// A deferring sprite library: sprites get their final size at load and their pixels at the first
// draw, with the atlas laid out as an immediate library lays it out; damaged files still fail at load.
#include <SDL_image.h>

#include "RenderFixture.h"
#include "platform/core/ContentError.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Texture.h"

namespace nr::test {
namespace {

class DeferredPixelsTest : public RenderTest {
 protected:
  SpriteLibrary& InstallDeferred() {
    RenderSettings s;
    s.contentDir = dir.string();
    s.atlasPageSize = 512;
    s.smooth = false;
    s.deferPixels = true;
    return InstallRendering(rt, s);
  }
};

// Every image of the game's own content measures, before decoding, what the decoder makes of it.
TEST(DeferredContentTest, EveryContentImageKeepsItsSizeAndPlaceInTheAtlas) {
  SpriteLibrary immediate(std::filesystem::path(NR_CONTENT_DIR) / "sprites");
  SpriteLibrary deferred(std::filesystem::path(NR_CONTENT_DIR) / "sprites");
  deferred.SetDeferred(true);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(NR_CONTENT_DIR) / "sprites"))
    if (e.path().extension() == ".svg" || e.path().extension() == ".png")
      names.push_back(std::filesystem::relative(e.path(), std::filesystem::path(NR_CONTENT_DIR) / "sprites")
                          .replace_extension()
                          .generic_string());
  std::sort(names.begin(), names.end());
  ASSERT_FALSE(names.empty());
  std::vector<std::unique_ptr<Sprite>> a, b;
  for (const std::string& n : names) {
    a.push_back(immediate.Load(n));
    b.push_back(deferred.Load(n));
    ASSERT_TRUE(a.back() && b.back()) << n;
    EXPECT_EQ(b.back()->texture, nullptr) << n;
    EXPECT_EQ(b.back()->rect.w, a.back()->rect.w) << n;
    EXPECT_EQ(b.back()->rect.h, a.back()->rect.h) << n;
  }
  EXPECT_TRUE(deferred.atlas().textures().empty()) << "nothing rasterised before the first draw";
  EXPECT_TRUE(deferred.Realize().empty());
  ASSERT_EQ(deferred.atlas().textures().size(), immediate.atlas().textures().size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(b[i]->rect, a[i]->rect) << names[i];
    ASSERT_TRUE(b[i]->texture) << names[i];
    EXPECT_EQ(b[i]->texture->width(), a[i]->texture->width()) << names[i];
  }
}

TEST_F(DeferredPixelsTest, SpritesGetTheirPixelsAtTheFirstDrawAndSheetFramesTheirPlace) {
  WriteFile("sprites/badge.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" stroke-width="3" width="40px" height="20"><rect width="40" height="20" fill="#ff0000"/></svg>)");
  // Only the decoder knows this one's size (a view box, no width): it is decoded at load.
  WriteFile("sprites/boxed.svg",
            R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 30 10"><rect width="30" height="10" fill="#00ff00"/></svg>)");
  WriteSolid("sheet", 0x0000ff, 32, 16);
  WriteFile("sprites/sheet.json", R"({"frames": {"right": {"rect": [16, 0, 16, 16]}}})");
  SpriteLibrary& lib = InstallDeferred();
  Sprite* badge = SpriteNamed("badge");
  Sprite* boxed = SpriteNamed("boxed");
  Sprite* right = SpriteNamed("right");
  ASSERT_TRUE(badge && boxed && right);
  EXPECT_EQ(badge->rect, (PixelRect{0, 0, 40, 20}));
  EXPECT_EQ(right->rect, (PixelRect{16, 0, 16, 16}));
  EXPECT_EQ(boxed->rect.w, 30);
  EXPECT_EQ(badge->texture, nullptr);
  EXPECT_TRUE(lib.pending());

  MakeCamera({0, 0});
  MakeSprite("Badge", badge, {0, 0, 0});
  scene().GetSystem<RenderSystem>()->Collect();
  EXPECT_FALSE(lib.pending());
  ASSERT_TRUE(badge->texture && right->texture && boxed->texture);
  EXPECT_EQ(PixelAt(badge->texture->surface(), badge->rect.x + 20, badge->rect.y + 10), (Rgb{255, 0, 0}));
  EXPECT_EQ(PixelAt(right->texture->surface(), right->rect.x + 3, right->rect.y + 3), (Rgb{0, 0, 255}));
  EXPECT_EQ(right->rect.w, 16);

  // Loaded after the first draw (a later scene's art): packed before the next one.
  WriteSolid("late", 0x00ff00, 8, 8);
  Sprite* late = SpriteNamed("late");
  ASSERT_TRUE(late);
  EXPECT_EQ(late->texture, nullptr);
  scene().GetSystem<RenderSystem>()->Collect();
  ASSERT_TRUE(late->texture);
  EXPECT_EQ(PixelAt(late->texture->surface(), late->rect.x + 4, late->rect.y + 4), (Rgb{0, 255, 0}));
}

// An image that can no longer be rasterised when its turn comes (its file went) is reported and
// stays without pixels; another sprite of it later neither waits for pixels nor disturbs other art.
TEST_F(DeferredPixelsTest, AnImageThatFailsAtTheDrawIsReportedOnceAndLeftWithoutPixels) {
  WriteFile("sprites/gone.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
  WriteSolid("kept", 0xff0000, 8, 8);
  SpriteLibrary& lib = InstallDeferred();
  std::unique_ptr<Sprite> gone = lib.Load("gone"), kept = lib.Load("kept");
  ASSERT_TRUE(gone && kept);
  std::filesystem::remove(dir / "sprites/gone.svg");
  const std::vector<std::string> problems = lib.Realize();
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("gone.svg"), std::string::npos) << problems[0];
  EXPECT_EQ(gone->texture, nullptr);
  ASSERT_TRUE(kept->texture);
  WriteFile("sprites/gone.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"></svg>)");
  std::unique_ptr<Sprite> again = lib.Load("gone");  // the image is known: no second try
  ASSERT_TRUE(again);
  EXPECT_EQ(again->texture, nullptr);
  WriteSolid("late", 0x00ff00, 8, 8);
  std::unique_ptr<Sprite> late = lib.Load("late");
  EXPECT_TRUE(lib.Realize().empty());
  ASSERT_TRUE(late->texture);
  EXPECT_EQ(PixelAt(late->texture->surface(), late->rect.x + 4, late->rect.y + 4), (Rgb{0, 255, 0}));
  EXPECT_EQ(PixelAt(kept->texture->surface(), kept->rect.x + 4, kept->rect.y + 4), (Rgb{255, 0, 0}));
}

TEST_F(DeferredPixelsTest, DamagedFilesStillFailAtLoad) {
  WriteFile("sprites/broken.png", "this is not a picture");
  WriteFile("sprites/pic.svg", "hello");
  WriteFile("sprites/wide.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"></svg>)");
  WriteFile("sprites/wide.json", R"({"frames": {"f": {"rect": [4, 4, 8, 8]}}})");
  SpriteLibrary& lib = InstallDeferred();
  const std::pair<const char*, const char*> cases[] = {
      {"broken", "not a PNG"}, {"pic", "not an SVG"}, {"f", "outside the 8x8 image"}};
  for (const auto& [name, problem] : cases) {
    try {
      lib.Load(name);
      ADD_FAILURE() << name << ": expected a ContentError";
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace nr::test
