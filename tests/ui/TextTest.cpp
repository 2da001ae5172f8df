// Text widgets: the shipped fonts cover English, Russian and German, texts render where their
// alignment puts them, wrap and fit their box, and are re-rendered only when they change.
#include <array>
#include <utility>

#include "UITestKit.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Text.h"
#include "platform/ui/Utf8.h"

namespace nr::test {
namespace {

// Each test puts Text components on the fixture's 1280 x 720 canvas with MakeText, then looks at
// them in one of two ways. Capture gives real pixels, which LitBox or a colour count measures
// against the text's box. DrawnTexture collects the overlay's draw commands without rendering a
// picture, and tests also call it just to bring drawnSize() and drawnFontSize() up to date after
// changing a field. So a changed text has to be drawn again before its measurements are read.
// Coordinates have y pointing up, as in the pixel readers of the base fixture.
class TextTest : public UITest {
 protected:
  Text* MakeText(const std::string& s, Vec2 centre, Vec2 size, TextAnchor align = TextAnchor::MiddleCenter,
                 int fontSize = 32) {
    // The anchors sit in the canvas centre, so a centre in canvas pixels becomes an offset from
    // (640, 360): {640, 360} turns into {0, 0}.
    auto* t = MakeRect("Label", centre - Vec2{640, 360}, size)->AddComponent<Text>();
    t->text = s;
    t->alignment = align;
    t->fontSize = fontSize;
    return t;
  }
  // The bounding box of lit pixels in [x0, x1) x [y0, y1): {minX, minY, maxX, maxY}, all -1 when dark.
  static std::array<int, 4> LitBox(SDL_Surface* s, int x0, int y0, int x1, int y1) {
    // The -1 start needs no special case for the maxima, as any pixel coordinate beats it, but the
    // minima have to test for it or they would stay at -1. The maxima are the last lit pixels
    // themselves, not one past them.
    std::array<int, 4> box{-1, -1, -1, -1};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (Brightness(s, x, y) > 128) {
          if (box[0] < 0 || x < box[0]) box[0] = x;
          if (box[1] < 0 || y < box[1]) box[1] = y;
          box[2] = std::max(box[2], x);
          box[3] = std::max(box[3], y);
        }
    return box;
  }
  const Texture* DrawnTexture() {
    // The list is shared by the whole test, so without clearing it the search below could return a
    // command from an earlier draw.
    list.Clear();
    ui().DrawOverlay(list);
    // Commands without a texture are skipped, and the first textured one wins. This identifies a
    // text's texture because the test that uses the result has a single text on the canvas.
    for (const DrawCommand& c : list.commands())
      if (c.texture) return c.texture;
    return nullptr;
  }
  DrawList list;
};

TEST_F(TextTest, EveryShippedFontHasEveryLetterTheGameWrites) {
  const std::string samples = "Привет Grüße ß ÄÖÜäöü ЁЙЩЪЫЭЮЯёйщъыэюя NIGHT RAVEN 0123456789 :.,!?-+()|";
  for (const char* name : {"Default", "Sickamore", "Fighting Spirit 2", "Kashima", "Neu"}) {
    Font* font = rt.resources().Get<Font>(name);
    ASSERT_NE(font, nullptr) << name;
    EXPECT_EQ(font->name, name);
    // The loop has no step of its own: utf8::Next moves i past the code point it returns, which
    // may take more than one byte.
    for (size_t i = 0; i < samples.size();) {
      const uint32_t cp = utf8::Next(samples, i);
      EXPECT_TRUE(font->HasGlyph(cp)) << name << " lacks U+" << std::hex << cp;
    }
  }
  // An unknown name gives null, not some fallback font, so the null check above really proves that
  // each listed font exists.
  EXPECT_EQ(rt.resources().Get<Font>("No Such Font"), nullptr);
}

TEST_F(TextTest, CyrillicAndUmlautsRenderWhereTheAlignmentPutsThem) {
  struct Case {
    TextAnchor align;
    int expectX, expectY;  // the lit box's centre, in a 600 x 200 box at (340, 260)
  };
  // The -1 pairs are placeholders: the corner alignments are checked against the box edges below
  // and don't read expectX or expectY.
  const Case cases[] = {
      {TextAnchor::MiddleCenter, 640, 360}, {TextAnchor::UpperLeft, -1, -1}, {TextAnchor::LowerRight, -1, -1}};
  Text* t = MakeText("Привет Grüße ß", {640, 360}, {600, 200});
  for (const Case& c : cases) {
    t->alignment = c.align;
    SurfacePtr shot = Capture();
    ASSERT_TRUE(shot);
    // The search area reaches 40 pixels beyond the text's box on each side (the box spans x 340 to
    // 940, y 260 to 460), so glyphs spilling out would be found and fail the edge checks.
    const auto box = LitBox(shot.get(), 300, 220, 980, 500);
    ASSERT_GE(box[0], 0) << "no text drawn";
    EXPECT_GE(box[0], 340);
    EXPECT_LE(box[2], 940);
    EXPECT_GE(box[1], 260);
    EXPECT_LE(box[3], 460);
    if (c.align == TextAnchor::MiddleCenter) {
      EXPECT_NEAR((box[0] + box[2]) / 2, c.expectX, 4);
      EXPECT_NEAR((box[1] + box[3]) / 2, c.expectY, 8);
    } else if (c.align == TextAnchor::UpperLeft) {
      // With y up, the top edge is at 460, so the highest lit pixel has to be within 20 pixels of
      // it and the leftmost within 10 of x 340.
      EXPECT_LT(box[0], 350);
      EXPECT_GT(box[3], 440);
    } else {
      EXPECT_GT(box[2], 925);
      EXPECT_LT(box[1], 280);
    }
  }
}

TEST_F(TextTest, ColourTintsTheGlyphs) {
  Text* t = MakeText("ШШШШ", {640, 360}, {600, 200}, TextAnchor::MiddleCenter, 80);
  t->color = {0, 1, 0, 1};
  SurfacePtr shot = Capture();
  ASSERT_TRUE(shot);
  int green = 0, other = 0;
  for (int y = 300; y < 420; ++y)
    for (int x = 340; x < 940; ++x) {
      const Uint32 p = Pixel(shot.get(), x, y);
      // Soft glyph edges blend green with black, for example 0x008000, and land in neither count.
      // The mask 0xFF00FF keeps just red and blue, so any trace of them counts as other.
      if (p == 0x00FF00u) ++green;
      else if ((p & 0xFF00FFu) != 0) ++other;
    }
  EXPECT_GT(green, 1000);
  EXPECT_EQ(other, 0) << "no red or blue anywhere in a green text";
}

TEST_F(TextTest, LongTextsWrapInTheirBoxOrOverflowIt) {
  Text* t = MakeText("THE HARD PATH TO FREEDOM IS VERY TRICKY", {640, 360}, {200, 400}, TextAnchor::UpperLeft, 24);
  DrawnTexture();
  const Vec2 wrapped = t->drawnSize();
  // No overflow mode has been set yet, so this also checks that wrapping is the default.
  EXPECT_LE(wrapped.x, 200);
  EXPECT_GT(wrapped.y, 3 * 24) << "several lines";

  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  DrawnTexture();
  EXPECT_GT(t->drawnSize().x, 200);
  // On one line the height stays under two font sizes (48), while the wrapped text above needed
  // more than 72.
  EXPECT_LT(t->drawnSize().y, 2 * 24);

  // Line breaks in the text always break.
  t->text = "line one\nline two";
  DrawnTexture();
  // Overflow is still on here, so the second line can come from nothing but the newline.
  EXPECT_GT(t->drawnSize().y, 2 * 24);

  // Truncation keeps only the lines that fit the box.
  t->horizontalOverflow = HorizontalWrapMode::Wrap;
  t->verticalOverflow = VerticalWrapMode::Truncate;
  t->text = "THE HARD PATH TO FREEDOM IS VERY TRICKY";
  // A box 60 high has room for at least one line of size 24, which was measured above as lower
  // than 48, so the result must be neither empty nor taller than the box.
  t->GetComponent<RectTransform>()->sizeDelta = {200, 60};
  DrawnTexture();
  EXPECT_LE(t->drawnSize().y, 60);
  EXPECT_GT(t->drawnSize().y, 0);
}

TEST_F(TextTest, BestFitPicksTheLargestSizeThatFits) {
  Text* t = MakeText("Get more lives", {640, 360}, {160, 40}, TextAnchor::MiddleCenter, 60);
  t->resizeTextForBestFit = true;
  t->resizeTextMinSize = 8;
  t->resizeTextMaxSize = 60;
  // Without wrapping the text can't gain room by breaking at its spaces, so the size itself has to
  // shrink until the line is at most 160 wide.
  t->horizontalOverflow = HorizontalWrapMode::Overflow;
  DrawnTexture();
  const int fitted = t->drawnFontSize();
  EXPECT_GT(fitted, 8);
  EXPECT_LT(fitted, 40);
  EXPECT_LE(t->drawnSize().x, 160);
  EXPECT_LE(t->drawnSize().y, 40);

  // The translation pass resizes the box; the size follows.
  t->GetComponent<RectTransform>()->sizeDelta = {255, 80};
  DrawnTexture();
  EXPECT_GT(t->drawnFontSize(), fitted);
}

TEST_F(TextTest, PixelsAreRedrawnOnlyWhenTheTextChanges) {
  // Which pixels a draw used: the texture and its version.
  auto stamp = [&] {
    const Texture* t = DrawnTexture();
    // Comparing the pair catches both ways of getting new pixels: another texture, or the same
    // texture with a new version.
    return std::make_pair(t, t ? t->version() : 0u);
  };
  Text* t = MakeText("x 0", {640, 360}, {200, 50});
  const auto first = stamp();
  ASSERT_NE(first.first, nullptr);
  EXPECT_EQ(stamp(), first) << "drawn again unchanged";
  t->color = {1, 0, 0, 1};
  t->GetComponent<RectTransform>()->anchoredPosition = {30, 30};
  EXPECT_EQ(stamp(), first) << "colour and placement are applied when drawing";

  t->text = "x 1";
  const auto second = stamp();
  EXPECT_EQ(second.first, first.first) << "the same texture is reused";
  EXPECT_NE(second.second, first.second);

  t->font = rt.resources().Get<Font>("Kashima");
  const auto third = stamp();
  // A new font may change the texture, its version or both; unlike the text change above, this
  // doesn't demand that the texture is reused.
  EXPECT_NE(third, second);
  t->fontSize = 20;
  EXPECT_NE(stamp(), third);
}

TEST_F(TextTest, CollectAllFindsInactiveTextsInCreationOrder) {
  Text* a = MakeText("a", {100, 100}, {50, 50});
  GameObject* panel = MakeRect("Panel", {0, 0}, {100, 100});
  panel->SetActive(false);
  // This text's own object is active but its parent is not, so a search that skips inactive
  // branches would miss it.
  auto* b = MakeRect("B", {0, 0}, {50, 50}, panel)->AddComponent<Text>();
  std::vector<Text*> all;
  Text::CollectAll(scene(), all);
  EXPECT_EQ(all, (std::vector<Text*>{a, b}));
}

}  // namespace
}  // namespace nr::test
