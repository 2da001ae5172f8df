// A new player's whole session with the touch controls, as one input script of clicks and touches:
// from the main menu into the layout editor, the jump button dragged to the other side and saved,
// a level started from the board with the button found where it was put, two fingers playing at
// once, a finger the system cancels, and the layout reset in the editor again.
#include <cstdio>
#include <memory>
#include <string>

#include "GameFixture.h"
#include "Lessons.h"
#include "app/ScriptDriver.h"
#include "platform/input/InputScript.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {

namespace {
constexpr const char* kSessionJump = "Canvas/PlayButton/Skill/Up";
constexpr float kSessionDragStart = 12;  // past the UI's drag threshold
const Vec2 kOtherSide{180, 330};  // left, above the arrows
const Vec2 kRunRight{290, 110};   // on the level's right arrow

std::string At(double t, const std::string& what) {
  char time[16];
  std::snprintf(time, sizeof time, "%.2f ", t);
  return time + what + "\n";
}
std::string TouchLine(double t, int finger, const char* phase, Vec2 p) {
  char rest[64];
  std::snprintf(rest, sizeof rest, "touch %d %s %.0f %.0f", finger, phase, p.x, p.y);
  return At(t, rest);
}
}  // namespace

class TouchSessionScriptTest : public GameFixture {
 protected:
  Vec2 Pos(const char* path) {
    const Vec3 p = Find(path)->transform().position();
    return {p.x, p.y};
  }
  int LayoutKeys() {
    int n = 0;
    for (const char* set : {"button", "button2"})
      for (const char* c : {"left", "right", "dash", "jump", "fi", "fi2", "trans", "check"})
        for (const char* axis : {"x", "y"}) n += prefs().HasKey(std::string(set) + c + axis) ? 1 : 0;
    return n;
  }
  void Play(const std::string& script) {
    driver_ = std::make_unique<app::ScriptDriver>(game, InputScript::Parse(script, "session.txt"));
    rt().SetFrameHook([this](Runtime&) {
      driver_->Feed();
      game.input().BeginFrame();
    });
  }
  // Runs until the given unscaled time.
  void Until(double t) { Seconds(t - rt().time().unscaledTime); }
  std::unique_ptr<app::ScriptDriver> driver_;
};

TEST_F(TouchSessionScriptTest, EditorSaveLevelTwoFingersAndReset) {
  // Where the level's designer put the jump button (the editor shows the controls as a level does).
  LoadScene("ButtonsEditor");
  Frames(1);
  const Vec2 jump = Pos(kSessionJump);
  prefs().DeleteAll();
  SeeAllLessons(prefs());  // the level's lessons are LessonTest's and MenuFlowTest's
  const Vec2 grab = jump + Vec2{kSessionDragStart, 0};
  const Vec2 drop = kOtherSide + Vec2{kSessionDragStart, 0};

  std::string s;
  s += At(0.20, "click Canvas/Guide/Box/Ok");  // the new player's guide note
  s += At(0.30, "click Canvas/LevelBoard/SettingsButton");
  s += At(0.40, "click Canvas/Settings/Box/Editor");
  s += TouchLine(1.00, 0, "began", jump);
  s += TouchLine(1.05, 0, "moved", grab);
  s += TouchLine(1.10, 0, "moved", drop);
  s += TouchLine(1.15, 0, "ended", drop);
  s += At(1.30, "click Canvas/Menu/Save");
  s += At(1.40, "click Canvas/Menu/Back");
  s += At(1.80, "click Canvas/LevelBoard/TrucStrip/Row/Truc1");  // chosen,
  s += At(1.90, "click Canvas/LevelBoard/TrucStrip/Row/Truc1");  // and played
  s += TouchLine(4.00, 0, "began", kRunRight);
  s += TouchLine(4.50, 1, "began", kOtherSide);  // the jump button, where the player put it
  s += TouchLine(4.60, 1, "ended", kOtherSide);
  s += TouchLine(5.10, 0, "ended", kRunRight);
  s += TouchLine(5.30, 2, "began", kRunRight);
  s += TouchLine(5.60, 2, "canceled", kRunRight);  // the system takes the finger away
  s += At(6.00, "call MainEventLog BackToMainNoAds");
  s += At(7.00, "click Canvas/LevelBoard/SettingsButton");
  s += At(7.10, "click Canvas/Settings/Box/Editor");
  s += At(8.00, "click Canvas/Menu/Reset");
  Play(s);
  LoadScene("Select");

  Until(0.9);
  ASSERT_EQ(scene().name(), "ButtonsEditor");
  EXPECT_EQ(LayoutKeys(), 16) << "the design, captured on the first visit";
  Until(1.35);
  EXPECT_EQ(Pos(kSessionJump), kOtherSide) << "dragged";
  EXPECT_EQ(LayoutKeys(), 32) << "and saved";

  Until(3.9);
  ASSERT_EQ(scene().name(), "Truc1");
  EXPECT_EQ(Pos(kSessionJump), kOtherSide) << "the level has the button where the player put it";
  auto* hero = scene().FindWithTag("Player")->GetComponent<NinjaMovementScript>();
  Until(4.45);
  EXPECT_TRUE(hero->Btn_Right_bool) << "one finger runs";
  const Vec3 before = hero->transform().position();
  Until(4.75);
  EXPECT_GT(hero->transform().position().y, before.y + 0.3f) << "the other jumps";
  EXPECT_TRUE(hero->Btn_Right_bool) << "while the first still runs";
  Until(5.2);
  EXPECT_FALSE(hero->Btn_Right_bool);
  EXPECT_GT(hero->transform().position().x, before.x + 0.5f);
  Until(5.5);
  EXPECT_TRUE(hero->Btn_Right_bool);
  Until(5.7);
  EXPECT_FALSE(hero->Btn_Right_bool) << "a cancelled finger lets go of the arrow";

  Until(7.6);
  ASSERT_EQ(scene().name(), "ButtonsEditor");
  Until(8.3);
  EXPECT_EQ(LayoutKeys(), 16) << "reset: the player's layout is gone, the design captured again";
  EXPECT_EQ(Pos(kSessionJump), jump);
  EXPECT_EQ(rt().events().Count("error"), 0u);
}

}  // namespace nr::test
