// Rectangles laid out from anchors, pivots and sizes in a parent, nested, moved through the
// transform by code, and in canvases scaled from another reference resolution.
#include "UITestKit.h"

namespace nr::test {
namespace {

struct LayoutCase {
  const char* what;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vec2 low, high;  // expected world corners: bottom-left, top-right
};

class RectLayoutTest : public UITest {
 protected:
  // A 400 x 200 panel in the middle of the screen: (440, 260) to (840, 460).
  GameObject* Panel() { return MakeRect("Panel", {0, 0}, {400, 200}); }

  static void ExpectCorners(RectTransform& rt, Vec2 low, Vec2 high, const char* what) {
    Vec2 c[4];
    rt.GetWorldCorners(c);
    EXPECT_NEAR(c[0].x, low.x, 1e-3) << what;
    EXPECT_NEAR(c[0].y, low.y, 1e-3) << what;
    EXPECT_NEAR(c[2].x, high.x, 1e-3) << what;
    EXPECT_NEAR(c[2].y, high.y, 1e-3) << what;
    // Bottom-left, top-left, top-right, bottom-right.
    EXPECT_NEAR(c[1].x, low.x, 1e-3) << what;
    EXPECT_NEAR(c[1].y, high.y, 1e-3) << what;
    EXPECT_NEAR(c[3].x, high.x, 1e-3) << what;
    EXPECT_NEAR(c[3].y, low.y, 1e-3) << what;
  }
};

TEST_F(RectLayoutTest, AnchorsPivotsAndSizesPlaceTheRectangleInItsParent) {
  const LayoutCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {590, 335}, {690, 385}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {450, 280}, {550, 330}},
      {"top-right corner, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50}, {780, 400}, {830, 450}},
      {"stretched with a margin", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {450, 270}, {830, 450}},
      {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 40}, {440, 415}, {840, 455}},
      {"stretched, moved from the pivot", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {0, 0}, {445, 265}, {845, 465}},
      {"off-centre pivot", {0.5f, 0}, {0.5f, 0}, {0.25f, 0}, {0, 0}, {80, 20}, {620, 260}, {700, 280}},
  };
  GameObject* panel = Panel();
  for (const LayoutCase& c : cases) {
    GameObject* go = MakeRect(c.what, c.anchoredPosition, c.sizeDelta, panel, c.anchorMin, c.anchorMax, c.pivot);
    auto* rt = go->GetComponent<RectTransform>();
    ExpectCorners(*rt, c.low, c.high, c.what);
    const Rect r = rt->rect();
    EXPECT_NEAR(r.w, c.high.x - c.low.x, 1e-3) << c.what;
    EXPECT_NEAR(r.x, -c.pivot.x * r.w, 1e-3) << c.what;
  }
}

TEST_F(RectLayoutTest, StretchedChildrenFollowAResizedParentThroughTwoLevels) {
  GameObject* panel = Panel();
  GameObject* inner = MakeRect("Inner", {0, 0}, {-40, -40}, panel, {0, 0}, {1, 1});
  GameObject* label = MakeRect("Label", {0, 0}, {0, 20}, inner, {0, 0}, {1, 0}, {0.5f, 0});
  auto* labelRect = label->GetComponent<RectTransform>();
  ExpectCorners(*labelRect, {460, 280}, {820, 300}, "before");

  panel->GetComponent<RectTransform>()->sizeDelta = {600, 300};  // now (340, 210) to (940, 510)
  Frame();
  ExpectCorners(*labelRect, {360, 230}, {920, 250}, "after the parent grew");
  EXPECT_EQ(labelRect->anchoredPosition, (Vec2{0, 0}));
}

TEST_F(RectLayoutTest, APositionSetThroughTheTransformIsKeptAndReadBack) {
  // The touch controls: saved world positions are put back with transform.position.
  GameObject* panel = Panel();
  GameObject* button = MakeRect("Left", {0, 0}, {80, 80}, panel, {0, 0}, {0, 0});
  Frame();
  button->transform().SetPosition({100, 120, 0});
  Frame();
  auto* rt = button->GetComponent<RectTransform>();
  EXPECT_NEAR(button->transform().position().x, 100, 1e-3);
  EXPECT_NEAR(button->transform().position().y, 120, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition.x, 100 - 440, 1e-3);
  EXPECT_NEAR(rt->anchoredPosition.y, 120 - 260, 1e-3);
  ExpectCorners(*rt, {60, 80}, {140, 160}, "moved by position");

  // Resizing the button keeps it where it was put.
  rt->sizeDelta = {97.5f, 103};
  Frame();
  EXPECT_NEAR(button->transform().position().x, 100, 1e-3);
  EXPECT_NEAR(button->transform().position().y, 120, 1e-3);

  // And setting anchoredPosition moves it again.
  rt->anchoredPosition = {0, 0};
  Frame();
  EXPECT_NEAR(button->transform().position().x, 440, 1e-3);
}

// The frame's layout (not a corner query) follows the hierarchy as it changes between frames:
// a re-parented object, an inactive one moved by code, one added under a moved parent.
TEST_F(RectLayoutTest, EachFrameLaysOutTheTreeAsItIsNow) {
  GameObject* left = MakeRect("Left", {-300, 0}, {200, 200});
  GameObject* right = MakeRect("Right", {300, 0}, {200, 200});
  GameObject* item = MakeRect("Item", {0, 0}, {20, 20}, left, {0, 0}, {0, 0});  // at the parent's bottom-left
  GameObject* hidden = MakeRect("Hidden", {0, 0}, {20, 20}, right);
  hidden->SetActive(false);
  Frame();
  auto at = [](GameObject* go) { return go->transform().position().xy(); };
  EXPECT_NEAR(at(item).x, 240, 1e-3);
  EXPECT_NEAR(at(item).y, 260, 1e-3);

  item->transform().SetParent(&right->transform(), false);
  hidden->GetComponent<RectTransform>()->anchoredPosition = {50, 0};
  right->GetComponent<RectTransform>()->anchoredPosition = {300, 100};
  Frame();
  EXPECT_NEAR(at(item).x, 840, 1e-3) << "laid out in its new parent";
  EXPECT_NEAR(at(item).y, 360, 1e-3);
  EXPECT_NEAR(at(hidden).x, 990, 1e-3) << "inactive objects are laid out too";

  GameObject* late = MakeRect("Late", {0, 0}, {10, 10}, right, {1, 1}, {1, 1});
  scene().Destroy(left);
  right->GetComponent<RectTransform>()->anchoredPosition = {300, 0};
  Frame();
  EXPECT_NEAR(at(late).x, 1040, 1e-3);
  EXPECT_NEAR(at(late).y, 460, 1e-3);
}

TEST_F(RectLayoutTest, ObjectsBuiltInABatchAreLaidOutWhenTheyWake) {
  // As content loads: fields first, then the objects wake, before any frame or Start.
  scene().BeginBatch();
  GameObject* panel = Panel();
  GameObject* b = MakeRect("B", {30, 40}, {10, 10}, panel, {0, 0}, {0, 0});
  scene().EndBatch();
  EXPECT_NEAR(b->transform().position().x, 470, 1e-3);
  EXPECT_NEAR(b->transform().position().y, 300, 1e-3);
}

TEST_F(RectLayoutTest, ACanvasForAnotherResolutionIsScaledToTheScreen) {
  struct ScaleCase {
    Vec2 reference;
    float match;
    float scale;
  };
  const ScaleCase cases[] = {
      {{1280, 720}, 0, 1}, {{640, 360}, 0, 2}, {{2560, 1440}, 0, 0.5f}, {{640, 720}, 0, 2}, {{640, 720}, 1, 1},
      {{640, 720}, 0.5f, 1.41421356f},
  };
  auto* c = canvas->GetComponent<Canvas>();
  GameObject* corner = MakeRect("Corner", {0, 0}, {100, 50}, nullptr, {0, 0}, {0, 0}, {0, 0});
  auto* rt = corner->GetComponent<RectTransform>();
  for (const ScaleCase& sc : cases) {
    c->referenceResolution = sc.reference;
    c->matchWidthOrHeight = sc.match;
    ui().Layout();
    EXPECT_NEAR(c->scaleFactor(), sc.scale, 1e-4);
    Vec2 size = canvas->GetComponent<RectTransform>()->size();
    EXPECT_NEAR(size.x * sc.scale, 1280, 1e-2);
    EXPECT_NEAR(size.y * sc.scale, 720, 1e-2);
    // The screen corner stays the screen corner, whatever the scale; the rectangle scales with it.
    ExpectCorners(*rt, {0, 0}, {100 * sc.scale, 50 * sc.scale}, "scaled canvas");
  }
}

}  // namespace
}  // namespace nr::test
