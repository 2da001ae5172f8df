// The frame's layout skips what no write reached: each way code can change a layout (a table of
// writers) must show up in the next frame, hidden objects included, even when it comes after frames
// in which nothing changed and the layout only looked at the root canvases.
#include <functional>

#include "UITestKit.h"
#include "platform/ui/Slider.h"

namespace nr::test {
namespace {

struct Placement {
  Vec3 local;
  Vec2 anchored;
};

class LayoutWritesTest : public UITest {
 protected:
  // Panel 400 x 200 in the middle; a row along its top with an item in the row's top-right
  // corner; a hidden drawer at its bottom-left with an item in the drawer's bottom-right corner;
  // a slider below it whose fill spans the filled part of a fill area.
  void Build() {
    panel = MakeRect("Panel", {0, 0}, {400, 200});
    row = MakeRect("Row", {0, 0}, {0, 40}, panel, {0, 1}, {1, 1}, {0.5f, 1});
    item = MakeRect("Item", {-5, -5}, {30, 30}, row, {1, 1}, {1, 1}, {1, 1});
    drawer = MakeRect("Drawer", {10, 10}, {100, 50}, panel, {0, 0}, {0, 0}, {0, 0});
    drawerItem = MakeRect("DrawerItem", {0, 0}, {10, 10}, drawer, {1, 0}, {1, 0});
    drawer->SetActive(false);
    GameObject* volume = MakeRect("Volume", {0, -200}, {400, 40});
    slider = volume->AddComponent<Slider>();
    GameObject* area = MakeRect("Fill Area", {0, 0}, {0, 0}, volume, {0, 0}, {1, 1});
    fill = MakeRect("Fill", {0, 0}, {0, 0}, area, {0, 0}, {1, 1});
    slider->fillRect = fill->GetComponent<RectTransform>();
    slider->SetValue(1);
  }
  static RectTransform& Rect(GameObject* go) { return *go->GetComponent<RectTransform>(); }

  // Every rect transform's placement after the frames' layout, then laid out again from scratch
  // through its chain: a write the frames missed shows as a difference.
  void ExpectLaidOut(const char* what) {
    std::vector<RectTransform*> rects;
    std::vector<Placement> seen;
    for (GameObject* go : scene().objects())
      if (auto* rt = go->GetComponent<RectTransform>(); rt && !go->destroyRequested()) {
        rects.push_back(rt);
        seen.push_back({go->transform().localPosition(), rt->anchoredPosition});
      }
    for (RectTransform* rt : rects) rt->SyncChain();
    for (size_t i = 0; i < rects.size(); ++i) {
      const std::string name = what + std::string(": ") + rects[i]->gameObject().Path();
      const Vec3 now = rects[i]->transform().localPosition();
      EXPECT_EQ(now.xy(), seen[i].local.xy()) << name;
      EXPECT_EQ(Vec2(rects[i]->anchoredPosition), seen[i].anchored) << name;
    }
  }

  GameObject *panel = nullptr, *row = nullptr, *item = nullptr, *drawer = nullptr, *drawerItem = nullptr,
             *fill = nullptr;
  Slider* slider = nullptr;
};

TEST_F(LayoutWritesTest, EveryWriterShowsUpInTheNextFramesLayout) {
  struct Writer {
    const char* what;
    std::function<void()> write;
    int frames;  // after the write
  };
  const Writer writers[] = {
      {"a hidden object's anchoredPosition", [this] { Rect(drawerItem).anchoredPosition = {-3, 4}; }, 1},
      {"one coordinate", [this] { Rect(item).anchoredPosition.x = -20; }, 1},
      {"a parent's size, grown in place", [this] { Rect(panel).sizeDelta.y += 60; }, 1},
      {"a hidden parent's size", [this] { Rect(drawer).sizeDelta = {150, 80}; }, 1},
      {"an anchor's coordinate", [this] { Rect(row).anchorMin.x = 0.25f; }, 1},
      {"both anchors at once",
       [this] { Rect(item).anchorMin = Rect(item).anchorMax = Vec2{0.5f, 0.5f}; }, 1},
      {"the pivot", [this] { Rect(item).pivot = {0, 0}; }, 1},
      {"the transform, locally", [this] { item->transform().SetLocalPosition({-50, -7, 0}); }, 1},
      {"a hidden transform, in the world",
       [this] { drawerItem->transform().SetPosition({100, 100, 0}); }, 1},
      {"shown after a hidden move",
       [this] {
         drawer->transform().SetLocalPosition({-150, -50, 0});
         drawer->SetActive(true);
       },
       1},
      {"re-parented", [this] { item->transform().SetParent(&drawer->transform(), false); }, 1},
      {"the canvas's reference resolution",
       [this] { canvas->GetComponent<Canvas>()->referenceResolution = {640, 360}; }, 1},
      {"the canvas's blend", [this] {
         auto* c = canvas->GetComponent<Canvas>();
         c->referenceResolution = {1920, 720};
         c->matchWidthOrHeight = 1;
       }, 1},
      // The slider's OnLayout clamps its value to the new range and moves its fill, which the same
      // pass lays out after i
      {"a slider's range, seen by its OnLayout", [this] { slider->maxValue = 2; }, 1},
      // A rectangle laid out outside the frame (a corner query) after a write, then a frame.
      {"a corner query between frames",
       [this] {
         Rect(panel).sizeDelta = {300, 300};
         Vec2 c[4];
         Rect(item).GetWorldCorners(c);
       },
       1},
      // The fill comes before its slider in the walk: the pass that runs OnLayout has passed it, the
      // next one lays it ou
      {"a slider whose fill was laid out before it",
       [this] {
         slider->fillRect = row->GetComponent<RectTransform>();
         slider->maxValue = 4;
       },
       2},
  };
  for (const Writer& w : writers) {
    Build();
    Frames(3);  // laid out, then passes that find nothing written
    w.write();
    Frames(w.frames);
    ExpectLaidOut(w.what);
    scene().Destroy(panel);
    scene().Destroy(&slider->gameObject());
    canvas->GetComponent<Canvas>()->referenceResolution = {1280, 720};
    canvas->GetComponent<Canvas>()->matchWidthOrHeight = 0;
    Frame();
  }
}

// The layout fields read and write as the Vec2s they stand for, in code and through reflection.
TEST_F(LayoutWritesTest, LayoutFieldsReadAndWriteAsVec2s) {
  GameObject* go = MakeRect("Box", {1, 2}, {30, 40});
  RectTransform& rt = Rect(go);
  rt.sizeDelta.x *= 2;
  rt.anchoredPosition.y -= 1;
  const Vec2 size = rt.sizeDelta;
  EXPECT_EQ(size, (Vec2{60, 40}));
  EXPECT_EQ(rt.anchoredPosition, (Vec2{1, 1}));
  const FieldInfo* f = rt.GetType().FindField("sizeDelta");
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(f->kind, FieldKind::Vec2);
  EXPECT_EQ(f->write(rt), nlohmann::json::parse("[60.0, 40.0]"));
}

}  // namespace
}  // namespace nr::test
