// The scenery's decoration: the weather strip that leap-frogs with the hero, the snowfall that
// restarts, the turning objects, the objects that remove or hide themselves, the sound relay and the
// switch that brings a subtree back.
#include <cmath>
#include <string>

#include "GameFixture.h"
#include "effects/ActiveSelf.h"
#include "effects/DestroySelf.h"
#include "effects/WeatherLoop.h"
#include "platform/core/Runtime.h"
#include "platform/fx/ParticleSystem.h"

namespace nr::test {
namespace {

class DecorationTest : public GameFixture {
 protected:
  void SetUp() override {
    LoadTestFile("decoration/decoration.json");
    Frames(1);
  }
  float HeroX() { return Find("Hero")->transform().position().x; }
  bool Shown(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeSelf();
  }
  int Sounds(const std::string& source) {
    int n = 0;
    for (const auto& e : rt().events().events())
      if (e.value("kind", "") == "sound" && e.value("source", "") == source) ++n;
    return n;
  }
};

TEST_F(DecorationTest, AWeatherStripLeapsByNinetyAFrameUntilItIsWithinItsWindow) {
  struct Case {
    float offset;  // the strip's start relative to the hero
    int leaps;     // frames that move it
  };
  const Case cases[] = {{-200, 2}, {200, 2}, {-46.5f, 1}, {44.5f, 1}, {-46, 0}, {44, 0}, {0, 0}, {-1000, 11}};
  GameObject* strip = Find("Strip");
  for (const Case& c : cases) {
    strip->transform().SetPosition({HeroX() + c.offset, 4, 0});
    int moves = 0;
    for (int f = 0; f < 15; ++f) {
      const float before = strip->transform().position().x;
      Frames(1);
      const float step = strip->transform().position().x - before;
      if (step != 0) {
        ++moves;
        EXPECT_FLOAT_EQ(std::fabs(step), WeatherLoop::kLeap) << "from " << c.offset << ", frame " << f;
      }
    }
    const float rel = strip->transform().position().x - HeroX();
    EXPECT_EQ(moves, c.leaps) << "from " << c.offset;
    EXPECT_GE(rel, -WeatherLoop::kBehind) << "from " << c.offset;
    EXPECT_LE(rel, WeatherLoop::kAhead) << "from " << c.offset;
  }
}

TEST_F(DecorationTest, ASnowfallThatStopsStartsAgain) {
  auto* snow = Get<ParticleSystem>("Snowfall");
  Seconds(1);  // its one-shot cycle of 0.2 s has run out more than once
  EXPECT_TRUE(snow->isPlaying());
  snow->Stop();
  Frames(2);
  EXPECT_TRUE(snow->isPlaying() && snow->isEmitting());
}

TEST_F(DecorationTest, TurningObjectsFollowTheirSpeedsAndABillboardStaysUpright) {
  const float z0 = Find("Spinner")->transform().rotation();
  const float r0 = Find("Rotator")->transform().rotation();
  Seconds(1);
  EXPECT_NEAR(Find("Spinner")->transform().rotation() - z0, 90.0f, 2.0f);
  EXPECT_NEAR(Find("Rotator")->transform().rotation() - r0, -30.0f, 1.0f);
  EXPECT_NEAR(Find("Rotator/Upright")->transform().rotation(), 0.0f, 0.01f);
  // The upright turn shows as the width: 7 degrees a second from its starting scale of 2.
  GameObject* turner = Find("Turner");
  Seconds(12.9);
  const float turned = static_cast<float>(rt().time().time) * 7.0f;
  EXPECT_NEAR(turner->transform().localScale().x, 2.0f * std::cos(turned * 3.14159265f / 180.0f), 0.05f);
  EXPECT_FLOAT_EQ(turner->transform().localScale().y, 1.0f);
}

TEST_F(DecorationTest, AnAutoDestructWithoutAParticleSystemDoesNothing) {
  Seconds(3);
  EXPECT_TRUE(Shown("Plain"));
}

TEST_F(DecorationTest, AnAutoDestructEndsItsObjectOnceEveryParticleHasDied) {
  Seconds(0.9);
  EXPECT_NE(Find("Puff"), nullptr) << "its particles live one second";
  EXPECT_TRUE(Shown("HiddenPuff"));
  Seconds(0.7);
  EXPECT_EQ(Find("Puff"), nullptr) << "removed at the first check after its particles died";
  EXPECT_TRUE(Shown("HiddenPuff")) << "a child system still has particles";
  Seconds(1.2);
  ASSERT_NE(Find("HiddenPuff"), nullptr) << "hidden, not removed";
  EXPECT_FALSE(Shown("HiddenPuff"));
  // Shown again, it plays again and watches again.
  Find("HiddenPuff")->SetActive(true);
  Seconds(1.6);
  EXPECT_TRUE(Shown("HiddenPuff"));
  Seconds(1.2);
  EXPECT_FALSE(Shown("HiddenPuff"));
}

TEST_F(DecorationTest, DestroySelfHidesAtTheFirstFramePastItsTimeoutEachTimeItIsShown) {
  auto* flash = Get<DestroySelf>("Flash");
  for (int round = 0; round < 2; ++round) {
    // The count began with the first frame (the one SetUp ran) in the first round, and from zero
    // again in the second.
    Frames(round == 0 ? 29 : 30);
    EXPECT_TRUE(Shown("Flash")) << "round " << round << ": 0.5 s have not passed 0.505";
    Frames(1);
    EXPECT_FALSE(Shown("Flash")) << "round " << round;
    EXPECT_EQ(flash->time, 0.0f);
    Find("Flash")->SetActive(true);
  }
  // Its owner can change the wait and restart the count.
  flash->SetTimeOut(2);
  Frames(20);
  flash->ResetTime();
  Frames(110);
  EXPECT_TRUE(Shown("Flash"));
  Frames(15);
  EXPECT_FALSE(Shown("Flash"));
}

TEST_F(DecorationTest, DestroyAndAutoDestrucRemoveTheirObjectsAfterTheirTimes) {
  Seconds(0.6);
  EXPECT_NE(Find("Spark"), nullptr);
  EXPECT_NE(Find("Ember"), nullptr);
  Seconds(0.25);
  EXPECT_EQ(Find("Spark"), nullptr) << "lifetime 0.75 s";
  EXPECT_NE(Find("Ember"), nullptr);
  Seconds(0.25);
  EXPECT_EQ(Find("Ember"), nullptr) << "one second after it started";
}

TEST_F(DecorationTest, PlayAudioPlaysItsSourceAndWithoutOneDoesNothing) {
  Find("Bell")->SendMessage("PlayAudio");
  Find("Mute")->SendMessage("PlayAudio");
  Frames(1);
  EXPECT_EQ(Sounds("Bell"), 1);
  EXPECT_EQ(Sounds("Mute"), 0);
}

TEST_F(DecorationTest, ActiveSelfBringsBackWhatWasShownAtCreationOnly) {
  auto* group = Get<ActiveSelf>("Group");
  ASSERT_EQ(group->childs.size(), 3u) << "itself, Shown and Leaf";
  Find("Group/Shown/Leaf")->SetActive(false);
  Find("Group/Shown")->SetActive(false);
  Find("Group")->SetActive(false);
  Find("Group")->SetActive(true);
  EXPECT_TRUE(Shown("Group/Shown"));
  EXPECT_TRUE(Shown("Group/Shown/Leaf"));
  EXPECT_FALSE(Shown("Group/Hidden")) << "it was hidden when the group was created";
}

}  // namespace
}  // namespace nr::test
