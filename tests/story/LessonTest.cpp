// The lessons and the guide board of the first levels, played in Truc1 as a new player meets them:
// a lesson freezes the game once per install and cannot be closed early; the guide board shows once,
// goes away at a tap through the level's touch dispatcher, and never comes back.
#include <set>
#include <string>

#include "GameFixture.h"
#include "Lessons.h"
#include "level/GuideTrigger.h"
#include "level/HuongDan.h"
#include "level/MainEventsLog.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "player/NinjaMovementScript.h"

namespace nr::test {
namespace {

class LessonTest : public GameFixture {
 protected:
  void Play() {
    LoadScene("Truc1");
    hub = scene().FindWithTag("MainEventLog")->GetComponent<MainEventsLog>();
    hero = scene().FindWithTag("Player");
  }
  GuideTrigger* Lesson(const std::string& name) { return Get<GuideTrigger>("Lessons/" + name); }
  bool Shown(const std::string& path) {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
  }
  void Ok(const std::string& name) { Get<Button>("Lessons/" + name + "/Panel/Box/Close")->Click(); }
  float timeScale() { return rt().time().timeScale; }
  // Runs until the lesson freezes the game (false if it never does within `seconds`).
  bool UntilFrozenBy(const std::string& name, double seconds) {
    for (int f = 0; f < seconds * 60; ++f) {
      if (Lesson(name)->running()) return true;
      Frames(1);
    }
    return false;
  }
  float HeroX() { return hero->transform().position().x; }

  MainEventsLog* hub = nullptr;
  GameObject* hero = nullptr;
};

TEST_F(LessonTest, ALessonFreezesOnceCannotBeClosedEarlyAndNeverFreezesAgain) {
  Play();
  ASSERT_TRUE(UntilFrozenBy("Run", 2)) << "the walk-in reaches the first lesson";
  EXPECT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(Shown("Lessons/Run/Panel"));
  EXPECT_FALSE(Shown("Canvas/HUD/PauseButton"));
  EXPECT_TRUE(Find("Canvas/PlayButton/Right")->activeSelf()) << "the control it teaches";
  const float x = HeroX();
  Frames(30);
  EXPECT_EQ(HeroX(), x) << "the game stands still";
  // The back key's pause panel does not run the game under the lesson.
  Tap("Escape");
  ASSERT_TRUE(Shown("Canvas/PauseCanvas"));
  Get<Button>("Canvas/PauseCanvas/Box/Resume")->Click();
  Frames(1);  // at most that frame runs
  EXPECT_EQ(timeScale(), 0.0f);
  const float x2 = HeroX();
  EXPECT_NEAR(x2, x, 0.2f);
  Frames(30);
  EXPECT_EQ(HeroX(), x2);

  // Closing is locked for timeFreeze real seconds.
  Ok("Run");
  EXPECT_TRUE(Lesson("Run")->running());
  EXPECT_EQ(prefs().GetInt("LessonRun"), 0);
  Frames(static_cast<int>(Lesson("Run")->timeFreeze * 60) - 30);
  EXPECT_TRUE(Lesson("Run")->canresume);
  Ok("Run");
  EXPECT_FALSE(Lesson("Run")->running());
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_FALSE(Shown("Lessons/Run/Panel"));
  EXPECT_TRUE(Shown("Canvas/HUD/PauseButton"));
  EXPECT_EQ(prefs().GetInt("LessonRun"), 1);

  // The next lesson on the way is its own; a keyboard or pad closes it as well, also only once the
  // lock is over.
  ASSERT_TRUE(UntilFrozenBy("Jump", 2));
  Tap("Return");
  EXPECT_TRUE(Lesson("Jump")->running());
  Frames(static_cast<int>(Lesson("Jump")->timeFreeze * 60) + 1);
  Tap("Return");
  EXPECT_FALSE(Lesson("Jump")->running());
  EXPECT_EQ(timeScale(), 1.0f);

  // Again from the start: both lessons are done at once, and the walk-in goes by without a stop.
  Play();
  Frames(1);
  EXPECT_TRUE(Lesson("Run")->imdone && Lesson("Run")->action);
  EXPECT_FALSE(UntilFrozenBy("Run", 1.5) || UntilFrozenBy("Jump", 0.5));
  EXPECT_EQ(timeScale(), 1.0f);
  EXPECT_GT(HeroX(), Lesson("Run")->transform().position().x + 1);
}

TEST_F(LessonTest, TheGuideBoardShowsOnceAndATapTakesItAway) {
  SeeAllLessons(prefs());
  prefs().DeleteKey("GuideScrolls");
  Play();
  Frames(1);
  EXPECT_EQ(prefs().GetInt("GuideScrolls"), HuongDan::kArmed) << "armed on the first visit";
  GameObject* board = Find("Lessons/ScrollGuide/Board");
  ASSERT_NE(board, nullptr);
  EXPECT_FALSE(board->activeSelf());

  // The hero walks into the zone: the board shows and the zone is spent.
  hero->transform().SetPosition({Find("Lessons/ScrollGuide")->transform().position().x - 1.0f, 2, 0});
  KeyDown("d");
  for (int f = 0; f < 120 && !board->activeSelf(); ++f) Frames(1);
  KeyUp("d");
  ASSERT_TRUE(board->activeSelf());
  EXPECT_TRUE(hub->pausing);
  EXPECT_EQ(rt().time().timeScale, 1.0f) << "a guide does not stop the game";
  EXPECT_EQ(prefs().GetInt("GuideScrolls"), HuongDan::kShown);
  Frames(1);
  EXPECT_EQ(Find("Lessons/ScrollGuide/Zone"), nullptr);

  // A tap (the mouse is touch 0) on the board, through the camera's dispatcher, once the camera
  // has caught up with the hero.
  Frames(120);
  Camera* camera = Camera::Main(scene());
  const Vec3 at = camera->WorldToScreenPoint(board->transform().position());
  ASSERT_TRUE(at.x > 0 && at.x < 1280 && at.y > 0 && at.y < 720) << at.x << ", " << at.y;
  game.input().QueueTouch(0, TouchPhase::Began, {at.x, at.y});
  Frames(1);
  game.input().QueueTouch(0, TouchPhase::Ended, {at.x, at.y});
  Frames(2);
  EXPECT_EQ(Find("Lessons/ScrollGuide/Board"), nullptr);
  EXPECT_FALSE(hub->pausing);

  // At 2 it is never offered again, after a restart of the level too.
  Play();
  Frames(1);
  EXPECT_EQ(Find("Lessons/ScrollGuide/Zone"), nullptr) << "the zone removes itself";
  hero->transform().SetPosition({Find("Lessons/ScrollGuide")->transform().position().x - 1.0f, 2, 0});
  KeyDown("d");
  Frames(90);
  KeyUp("d");
  EXPECT_FALSE(Find("Lessons/ScrollGuide/Board")->activeSelf());
  EXPECT_FALSE(hub->pausing);
}

// The keys a returning player's store sets (Lessons.h) are those of the levels' lessons, and every
// lesson's close button and control exist.
TEST_F(LessonTest, TheFirstLevelsTeachEveryControlOnce) {
  std::set<std::string> lessons, guides;
  for (const char* level : {"Truc1", "Truc2", "Truc3", "Truc4", "Truc5"}) {
    LoadScene(level);
    for (GameObject* go : scene().objects()) {
      if (auto* l = go->GetComponent<GuideTrigger>()) {
        EXPECT_TRUE(lessons.insert(l->G).second) << l->G << " twice";
        EXPECT_NE(l->mainBtn.get(), nullptr) << l->G;
        EXPECT_NE(l->pauseButton.get(), nullptr) << l->G;
        EXPECT_NE(Get<Button>(go->Path() + "/Panel/Box/Close"), nullptr) << l->G;
      }
      if (auto* g = go->GetComponent<HuongDan>()) guides.insert(g->nameGuild);
    }
  }
  EXPECT_EQ(lessons, std::set<std::string>(std::begin(kLessonKeys), std::end(kLessonKeys)));
  EXPECT_EQ(guides, std::set<std::string>(std::begin(kGuideKeys), std::end(kGuideKeys)));
}

}  // namespace
}  // namespace nr::test
