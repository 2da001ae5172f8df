// Software captures of canvases: filled images cover the expected share and side, the UI lies over
// the world, canvases and siblings stack in order, hidden parts stay hidden, tints apply.
#include "UITestKit.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextMesh.h"

namespace nr::test {
namespace {

// Each test sets up images, canvases, sprites or world text, renders the scene once or more with
// Capture, and compares single pixels, lit areas or average positions with values worked out from
// the layout. Nothing has to be advanced by a frame first, as Capture draws the scene in its
// present state. Screen positions have y up and the centre at (640, 360), and in the tests with a
// camera one world unit covers 60 pixels. The background is black, so brightness alone tells
// whether a white image covers a point.
class UIDrawTest : public UITest {};

// One way of filling an image, with a point that must be covered and one that must not. What
// origin means depends on the method: 1 is the right side for Horizontal but the top for Vertical.
struct FillCase {
  const char* what;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  Vec2 litProbe, darkProbe;  // offsets from the image's centre
};

TEST_F(UIDrawTest, FilledImagesDrawTheirShareFromTheirOrigin) {
  // A 200 x 200 white image centred at (640, 360) over the black screen: 40000 pixels when full.
  const FillCase cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, true, 0.25f, {-90, 0}, {0, 0}},
      {"horizontal from the right", FillMethod::Horizontal, 1, true, 0.25f, {90, 0}, {0, 0}},
      {"vertical from the bottom", FillMethod::Vertical, 0, true, 0.25f, {0, -90}, {0, 0}},
      {"vertical from the top", FillMethod::Vertical, 1, true, 0.5f, {0, 50}, {0, -50}},
      {"radial from the bottom, clockwise", FillMethod::Radial360, 0, true, 0.25f, {-50, -50}, {50, -50}},
      {"radial from the bottom, counter-clockwise", FillMethod::Radial360, 0, false, 0.25f, {50, -50}, {-50, -50}},
      {"radial from the top, three quarters", FillMethod::Radial360, 2, true, 0.75f, {-50, -50}, {-50, 50}},
      {"radial 180 from the bottom", FillMethod::Radial180, 0, true, 0.5f, {-50, 50}, {50, 50}},
      {"radial 90 from the bottom-left", FillMethod::Radial90, 0, true, 0.5f, {-50, 80}, {80, -50}},
      {"empty", FillMethod::Radial360, 0, true, 0, {200, 200}, {0, 0}},
      {"full", FillMethod::Radial360, 0, true, 1, {0, 0}, {200, 200}},
  };
  Image* img = MakeImage("Cooldown", {640, 360}, {200, 200});
  img->type = ImageType::Filled;
  for (const FillCase& c : cases) {
    // The same image serves all cases, so each one has to set all four fill properties or it would
    // inherit them from the case before.
    img->fillMethod = c.method;
    img->fillOrigin = c.origin;
    img->fillClockwise = c.clockwise;
    img->SetFillAmount(c.amount);
    SurfacePtr shot = Capture();
    ASSERT_TRUE(shot);
    // The counted square leaves 20 pixels around the image, so a fill that drew outside its
    // rectangle would raise the count.
    const int lit = CountLit(shot.get(), 520, 240, 760, 480);
    // The tolerance is 450 pixels, so a quarter fill may light 9550 to 10450; it leaves room for
    // the slanted edges of radial fills.
    EXPECT_NEAR(lit, 40000 * c.amount, 40000 * 0.01 + 50) << c.what;
    // An empty image has no lit point, and the litProbe of that case is just a filler.
    if (c.amount > 0) {
      EXPECT_GT(Brightness(shot.get(), 640 + static_cast<int>(c.litProbe.x), 360 + static_cast<int>(c.litProbe.y)), 200)
          << c.what;
    }
    EXPECT_LT(Brightness(shot.get(), 640 + static_cast<int>(c.darkProbe.x), 360 + static_cast<int>(c.darkProbe.y)),
              50)
        << c.what;
  }
}

TEST_F(UIDrawTest, FillAmountIsClamped) {
  Image* img = MakeImage("Gauge", {640, 360}, {100, 100});
  // NaN is worth its own entry because comparisons with it are false: a plain range check could
  // let it through, and both expectations below would then fail.
  for (float v : {1.7f, -0.5f, std::nanf("")}) {
    img->SetFillAmount(v);
    EXPECT_GE(img->fillAmount(), 0.0f);
    EXPECT_LE(img->fillAmount(), 1.0f);
  }
  img->SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
}

TEST_F(UIDrawTest, CanvasesDrawOverTheWorldInSortingThenSiblingOrder) {
  // The world: a camera and a red sprite filling the view's middle.
  GameObject* cam = scene().CreateObject("Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();
  // The test owns the sprite and the renderer gets a raw pointer, so the sprite has to live until
  // after the last capture.
  auto sprite = std::make_unique<Sprite>();
  sprite->rect = {0, 0, 800, 800};  // 8 units: x 400 to 880, y 120 to 600 on screen
  auto* world = scene().CreateObject("Red")->AddComponent<SpriteRenderer>();
  world->sprite = sprite.get();
  world->color = {1, 0, 0, 1};

  // Under spans x 500 to 700 and Over 600 to 800, so x 550 shows just the first and x 650 lies in
  // the overlap.
  MakeImage("Under", {600, 360}, {200, 200}, {0, 0, 1, 1});  // blue
  MakeImage("Over", {700, 360}, {200, 200}, {0, 1, 0, 1});   // green, a later sibling
  GameObject* top = scene().CreateObject("Top");
  top->AddComponent<Canvas>()->sortingOrder = 5;
  MakeImage("Badge", {760, 360}, {40, 40}, {1, 1, 0, 1}, top);  // yellow, on the higher canvas
  GameObject* hidden = scene().CreateObject("Hidden");
  hidden->AddComponent<Canvas>()->sortingOrder = 9;
  // The veil covers the whole screen in white on the highest canvas, so if the inactive canvas
  // were drawn, all four pixel checks below would fail.
  MakeImage("Veil", {640, 360}, {1280, 720}, {1, 1, 1, 1}, hidden);
  hidden->SetActive(false);

  SurfacePtr shot = Capture();
  ASSERT_TRUE(shot);
  EXPECT_EQ(Pixel(shot.get(), 640, 200), 0xFF0000u) << "the world shows where no UI is";
  EXPECT_EQ(Pixel(shot.get(), 550, 360), 0x0000FFu);
  EXPECT_EQ(Pixel(shot.get(), 650, 360), 0x00FF00u) << "a later sibling lies above";
  EXPECT_EQ(Pixel(shot.get(), 760, 360), 0xFFFF00u) << "a higher sorting order lies above";
}

TEST_F(UIDrawTest, GroupsFadeAndButtonsTintTheirGraphic) {
  // Anchors at opposite corners with no extra size stretch the panel over the canvas. Its centre
  // is then the canvas centre, which MakeImage needs for its coordinates to hold under this
  // parent.
  GameObject* panel = MakeRect("Panel", {0, 0}, {0, 0}, nullptr, {0, 0}, {1, 1});
  auto* group = panel->AddComponent<CanvasGroup>();
  group->alpha = 0.5f;
  MakeImage("Faded", {300, 360}, {100, 100}, {1, 1, 1, 1}, panel);
  Image* face = MakeImage("Button", {900, 360}, {100, 100});
  auto* b = face->gameObject().AddComponent<Button>();
  b->disabledColor = {0.5f, 0.5f, 0.5f, 1};
  b->interactable = false;

  SurfacePtr shot = Capture();
  ASSERT_TRUE(shot);
  // White at half alpha over black gives about 128, and so does white multiplied by the disabled
  // grey; the two effects are told apart by position.
  EXPECT_NEAR(Brightness(shot.get(), 300, 360), 128, 3);
  EXPECT_NEAR(Brightness(shot.get(), 900, 360), 128, 3);
  EXPECT_EQ(face->color, (Color{1, 1, 1, 1})) << "the tint leaves the graphic's own colour alone";

  // The button's own flag is switched on again, so the false result below can come from the group
  // alone.
  b->interactable = true;
  group->interactable = false;
  b->transform().SetParent(&panel->transform(), false);
  EXPECT_FALSE(b->IsInteractable()) << "a group can lock what is under it";
}

TEST_F(UIDrawTest, WorldTextDrawsAtItsPlaceInSortingOrder) {
  GameObject* cam = scene().CreateObject("Camera");
  cam->transform().SetPosition({0, 0, -10});
  cam->AddComponent<Camera>();  // 60 screen pixels per unit
  auto sprite = std::make_unique<Sprite>();
  sprite->rect = {0, 0, 800, 800};
  auto* ground = scene().CreateObject("Red")->AddComponent<SpriteRenderer>();
  ground->sprite = sprite.get();
  ground->color = {1, 0, 0, 1};
  ground->sortingOrder = 10;

  GameObject* popup = scene().CreateObject("Popup");
  // At 60 pixels per unit this is (640 + 120, 360 + 60), or (760, 420), the point the average of
  // the green pixels is compared with.
  popup->transform().SetPosition({2, 1, 0});
  auto* t = popup->AddComponent<TextMesh>();
  t->text = "+88";
  t->fontSize = 40;
  t->characterSize = 0.025f;  // 1.5 screen pixels per text pixel
  t->color = {0, 1, 0, 1};
  t->sortingOrder = 50;

  SurfacePtr shot = Capture();
  ASSERT_TRUE(shot);
  int green = 0, sumX = 0, sumY = 0;
  // The area is centred on (760, 420), so it doesn't pull the average to one side. Glyph edges
  // blended with the red sprite are not pure green and are left out.
  for (int y = 300; y < 540; ++y)
    for (int x = 600; x < 920; ++x)
      if (Pixel(shot.get(), x, y) == 0x00FF00u) {
        ++green;
        sumX += x;
        sumY += y;
      }
  // This has to stop the test on failure, since the next lines divide by green.
  ASSERT_GT(green, 200) << "the text lies above the sprite";
  EXPECT_NEAR(sumX / green, 760, 12);
  EXPECT_NEAR(sumY / green, 420, 12);

  // The sprite's order is 10, so going from 50 to 0 moves the text from above it to below it.
  t->sortingOrder = 0;
  shot = Capture();
  EXPECT_EQ(Pixel(shot.get(), sumX / green, sumY / green), 0xFF0000u) << "below the sprite now";
}

}  // namespace
}  // namespace nr::test
