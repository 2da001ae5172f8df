// The layout editor: the design captured once from the controls as a level shows them, dragging
// (also past the parent's border, and with the pointer held to the window), Save, Load,
// LoadDefault, Reset, and the saved layout found again in a level at any window shape.
#include <string>

#include "GameFixture.h"
#include "Lessons.h"
#include "platform/render/RenderBackend.h"
#include "platform/ui/RectTransform.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {

namespace {
// Level path and editor path of each control, with its key name, in the order of the keys.
struct Control {
  const char* key;
  const char* path;
};
const Control kControls[] = {{"left", "Canvas/PlayButton/Left"},        {"right", "Canvas/PlayButton/Right"},
                             {"dash", "Canvas/PlayButton/Skill/Dash"},  {"jump", "Canvas/PlayButton/Skill/Up"},
                             {"fi", "Canvas/PlayButton/Skill/Fi"},      {"fi2", "Canvas/PlayButton/Skill/Fi2"},
                             {"trans", "Canvas/PlayButton/Trans"},      {"check", "Canvas/PlayButton/Skill/Check"}};
constexpr const char* kJump = "Canvas/PlayButton/Skill/Up";
constexpr float kDragStart = 12;  // past the UI's drag threshold: the drag begins here
}  // namespace

class ButtonsEditorTest : public GameFixture {
 protected:
  void SetUp() override { OpenEditor(); }
  void OpenEditor() {
    LoadScene("ButtonsEditor");
    Frames(1);
  }
  Vec2 Pos(const char* path) {
    const Vec3 p = Find(path)->transform().position();
    return {p.x, p.y};
  }
  void Touch(TouchPhase phase, Vec2 at) {
    game.input().QueueTouch(0, phase, at);
    Frames(1);
  }
  // Presses at `from`, starts the drag a little to the right, then moves by `by` and lifts.
  void Drag(Vec2 from, Vec2 by) {
    Touch(TouchPhase::Began, from);
    Touch(TouchPhase::Moved, from + Vec2{kDragStart, 0});
    Touch(TouchPhase::Moved, from + Vec2{kDragStart, 0} + by);
    Touch(TouchPhase::Ended, from + Vec2{kDragStart, 0} + by);
  }
  void Click(const std::string& button) {
    Find("Canvas/Menu/" + button)->SendMessage("Click");
    Frames(1);
  }
  int LayoutKeys() {
    int n = 0;
    for (const char* set : {"button", "button2"})
      for (const Control& c : kControls)
        for (const char* axis : {"x", "y"}) n += prefs().HasKey(std::string(set) + c.key + axis) ? 1 : 0;
    return n;
  }
};

TEST_F(ButtonsEditorTest, TheFirstVisitCapturesTheDesignAsALevelShowsItOnceAndForAll) {
  EXPECT_EQ(LayoutKeys(), 16);
  Drag(Pos(kJump), {-500, 200});
  OpenEditor();  // left without saving: nothing was kept, and the design is not captured again
  EXPECT_EQ(Pos(kJump), Vec2(prefs().GetFloat("buttonjumpx"), prefs().GetFloat("buttonjumpy")));
  EXPECT_EQ(LayoutKeys(), 16);

  SeeAllLessons(prefs());
  LoadScene("Truc1");
  Frames(1);
  for (const Control& c : kControls) {
    SCOPED_TRACE(c.key);
    const std::string k = std::string("button") + c.key;
    EXPECT_EQ(Pos(c.path), Vec2(prefs().GetFloat(k + "x"), prefs().GetFloat(k + "y"))) << "where the level has it";
  }
}

TEST_F(ButtonsEditorTest, DraggingFollowsTheFingerPastTheParentsBorderButNotPastTheWindow) {
  const Vec2 jump = Pos(kJump);
  Drag(jump, {-600, 250});
  EXPECT_EQ(Pos(kJump), (jump + Vec2{-600, 250}));

  // Grab it near its left edge and pull to the right, far beyond the window's edge.
  const Vec2 grab = Pos(kJump) - Vec2{70, 0};
  Touch(TouchPhase::Began, grab);
  Touch(TouchPhase::Moved, grab + Vec2{kDragStart, 0});
  Touch(TouchPhase::Moved, {1500, grab.y});
  Touch(TouchPhase::Ended, {1500, grab.y});
  const float rightBorder = 1280;  // the right edge of its parent, the full-screen skill panel
  EXPECT_FLOAT_EQ(Pos(kJump).x, jump.x - 600 + (rightBorder - (grab.x + kDragStart)))
      << "the pointer stops at the window's edge; the button goes on past the border";
  EXPECT_GT(Pos(kJump).x, rightBorder);
}

TEST_F(ButtonsEditorTest, SaveLoadAndTheDesignedLayout) {
  const Vec2 jump = Pos(kJump);
  Drag(jump, {-900, 0});
  const Vec2 moved = Pos(kJump);
  Click("Load");
  EXPECT_EQ(Pos(kJump), moved) << "with nothing saved yet Load leaves the controls where they are";
  Click("Save");
  EXPECT_EQ(LayoutKeys(), 32);
  EXPECT_FLOAT_EQ(prefs().GetFloat("button2jumpx"), moved.x);
  Click("Default");
  EXPECT_EQ(Pos(kJump), jump);
  Click("Load");
  EXPECT_EQ(Pos(kJump), moved);
}

TEST_F(ButtonsEditorTest, ResetDeletesAllThirtyTwoKeysAndStartsTheEditorAfresh) {
  Click("Save");
  prefs().SetFloat("buttonjumpx", 5);  // a design that Reset must not keep
  Click("Reset");
  EXPECT_EQ(scene().buildIndex(), 60);
  Frames(1);
  EXPECT_EQ(LayoutKeys(), 16) << "the player layout is gone; the design is captured again";
  EXPECT_FLOAT_EQ(prefs().GetFloat("buttonjumpx"), Pos(kJump).x);
  SeeAllLessons(prefs());
  LoadScene("Truc1");
  Frames(1);
  EXPECT_EQ(Pos(kJump), Vec2(prefs().GetFloat("buttonjumpx"), prefs().GetFloat("buttonjumpy")))
      << "levels keep their own layout";
}

TEST_F(ButtonsEditorTest, TheMainMenuOpensTheEditorAndBackReturnsToIt) {
  Click("Back");
  Frames(1);
  EXPECT_EQ(scene().name(), "Select");
  Find("Canvas/Settings")->SetActive(true);  // the settings panel is open
  Find("Canvas/Settings/Box/Editor")->SendMessage("Click");  // its "Buttons Editor" entry
  Frames(2);
  EXPECT_EQ(scene().name(), "ButtonsEditor");
  EXPECT_EQ(scene().buildIndex(), 60);
}

// The player moves the jump button to the far left edge of the picture, saves, and finds it at
// that edge in a level, whatever the window's size and shape (the picture is letterboxed to 16:9).
TEST_F(ButtonsEditorTest, AButtonSavedAtTheEdgeIsAtTheSameEdgeInTheLevelAtEveryWindowShape) {
  struct Window {
    int w, h;
  };
  for (const Window win : {Window{1280, 720}, Window{1920, 1080}, Window{1024, 768}, Window{2560, 1080},
                           Window{720, 1280}}) {
    SCOPED_TRACE(std::to_string(win.w) + "x" + std::to_string(win.h));
    prefs().DeleteAll();
    OpenEditor();
    const SDL_Rect vp = RenderBackend::Letterbox(win.w, win.h);
    const float scale = static_cast<float>(vp.w) / 1280;
    auto toCanvas = [&](Vec2 px) {
      return Vec2{(px.x - static_cast<float>(vp.x)) / scale, 720 - (px.y - static_cast<float>(vp.y)) / scale};
    };
    auto toWindowX = [&](float canvasX) { return static_cast<float>(vp.x) + canvasX * scale; };
    auto leftEdge = [&] {
      Vec2 corners[4];
      Find(kJump)->GetComponent<RectTransform>()->GetWorldCorners(corners);
      return corners[0].x;
    };

    // The finger, in window pixels, takes the button by its centre and pulls it left until its
    // left edge meets the picture's.
    const float fromX = toWindowX(Pos(kJump).x);
    const float fromY = static_cast<float>(vp.y) + (720 - Pos(kJump).y) * scale;
    const float pull = toWindowX(leftEdge()) - static_cast<float>(vp.x);
    Touch(TouchPhase::Began, toCanvas({fromX, fromY}));
    Touch(TouchPhase::Moved, toCanvas({fromX + kDragStart * scale, fromY}));
    Touch(TouchPhase::Moved, toCanvas({fromX + kDragStart * scale - pull, fromY}));
    Touch(TouchPhase::Ended, toCanvas({fromX + kDragStart * scale - pull, fromY}));
    EXPECT_NEAR(toWindowX(leftEdge()), static_cast<float>(vp.x), 1.0f);
    Click("Save");

    SeeAllLessons(prefs());
    SeeAllLessons(prefs());
  LoadScene("Truc1");
    Seconds(1.5);
    EXPECT_NEAR(toWindowX(leftEdge()), static_cast<float>(vp.x), 1.0f) << "at the picture's left edge";
    auto* hero = scene().FindWithTag("Player")->GetComponent<NinjaMovementScript>();
    const float y0 = hero->transform().position().y;
    Touch(TouchPhase::Began, toCanvas({static_cast<float>(vp.x) + 30 * scale, fromY}));
    Frames(12);
    Touch(TouchPhase::Ended, toCanvas({static_cast<float>(vp.x) + 30 * scale, fromY}));
    EXPECT_GT(hero->transform().position().y, y0 + 0.3f) << "and it jumps the hero there";
  }
}

}  // namespace nr::test
