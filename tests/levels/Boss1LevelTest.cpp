// The boss arena on the mountain top: it loads cleanly in its own art and music, and a scripted
// player walks in past the checkpoints and the boss gate, sits through the intro story and beats
// Orochi and his spirit with shurikens, keeping his distance and stepping out of the dark blast.
#include <cmath>
#include <string>

#include "LevelRunFixture.h"
#include "enemies/OrochiBoss.h"
#include "enemies/OrochiSoul.h"
#include "level/CheckPointBoss.h"
#include "level/Checkpoint.h"
#include "level/CongBoss.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/BuildList.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace nr::test {
namespace {

class Boss1LevelTest : public LevelRunFixture {
 protected:
  Boss1LevelTest() : LevelRunFixture("Boss1") {}

  OrochiBoss* Boss() { return Get<OrochiBoss>("Boss/OrochiArena/Orochi"); }
  OrochiSoul* Soul() { return Get<OrochiSoul>("Boss/OrochiArena/Soul"); }
};

TEST_F(Boss1LevelTest, LoadsCleanlyInTheSummitsArtAndMusic) {
  auto* hub = LoadCleanly(51);
  EXPECT_TRUE(hub->lvBoss);
  const SpriteRenderer* sky = Get<SpriteRenderer>("Sky");
  ASSERT_TRUE(sky && sky->sprite);
  EXPECT_EQ(sky->sprite->name, "level/summit/bg_summit_0_sky");
  const AudioSource* music = hub->AudioSource_themeMusic.get();
  ASSERT_TRUE(music && music->clip);
  EXPECT_EQ(music->clip->name, "music/boss_theme");
  OrochiBoss* boss = Boss();
  ASSERT_TRUE(boss);
  EXPECT_TRUE(boss->EnemyDead) << "he waits for the fight";
  for (const Ref<GameObject>* border : {&boss->boderOutL, &boss->boderInL, &boss->boderInR, &boss->boderOutR})
    EXPECT_TRUE(*border) << "the map links his borders";
  EXPECT_FALSE(Find("Boss/OrochiArena/Hud")->activeSelf()) << "the boss checkpoint switches the HUD on";
}

TEST_F(Boss1LevelTest, TheIntroDialogueSpeaksTheChosenLanguage) {
  struct Case {
    int language;
    const char* line;  // the hero's question
    const char* name;  // his name over it
  };
  for (const Case& c : {Case{0, "Where is my wife, Orochi?", "ORUKU"}, Case{1, "Где моя жена, Орочи?", "ОРУКУ"},
                        Case{2, "Wo ist meine Frau, Orochi?", "ORUKU"}}) {
    SCOPED_TRACE(c.language);
    prefs().SetInt("Language", c.language);
    LoadScene("Boss1");
    Frames(2);
    EXPECT_EQ(Get<Text>("Boss/OrochiArena/Hud/Story/Line1/Line")->text, c.line);
    EXPECT_EQ(Get<Text>("Boss/OrochiArena/Hud/Story/Line1/Name")->text, c.name);
  }
}

TEST_F(Boss1LevelTest, AScriptedPlayerWalksInSitsThroughTheStoryAndBeatsOrochi) {
  Start();
  OrochiBoss* boss = Boss();
  OrochiSoul* soul = Soul();
  ASSERT_TRUE(boss && soul);
  ASSERT_TRUE(RunTo(21.5f)) << "through the boss gate";
  EXPECT_TRUE(Get<Checkpoint>("Landmarks/Checkpoint1")->action);
  EXPECT_TRUE(Get<CheckPointBoss>("Landmarks/BossCheck")->action);
  EXPECT_TRUE(Find("Boss/Aura")->activeSelf()) << "the arena wakes";
  // The trigger line: the first meeting's story stops him where he crosses it.
  auto* line = Find("Landmarks/FightLine")->GetComponent<Collider2D>();
  ASSERT_TRUE(Until([&] { return !line->enabled(); }, [&] { Hold(1); }, 5)) << "over the trigger line";
  Hold(0);
  EXPECT_TRUE(Get<CongBoss>("Landmarks/BossGate")->active) << "the gate shuts behind him";
  EXPECT_EQ(prefs().GetInt("S1"), 1);
  ASSERT_TRUE(Until([&] { return !boss->EnemyDead; }, [] {}, 15)) << "the story ends in the fight";

  // The fight: face him and throw; back off when he comes close, dash through him when cornered;
  // step out of the dark blast's marker.
  GameObject* marker = Find("Boss/OrochiArena/Marker");
  const float arenaL = 24.5f, arenaR = 47.5f;
  int throws = 0, dashes = 0;
  auto fight = [&] {
    const float bx = boss->transform().position().x, by = boss->transform().position().y;
    const float hx = X();
    if (marker->activeInHierarchy() && std::fabs(marker->transform().position().x - hx) < 2.6f) {
      Hold(marker->transform().position().x > hx ? (hx > arenaL ? -1 : 1) : (hx < arenaR ? 1 : -1));
      return;
    }
    if (by > 20) {  // out of sight: he teleports or lobs the blast
      Hold(0);
      return;
    }
    const float d = bx - hx;
    const bool cornered = (d > 0 && hx < arenaL + 1.5f) || (d < 0 && hx > arenaR - 1.5f);
    if (std::fabs(d) < 3.5f && !cornered) {
      Hold(d > 0 ? -1 : 1);
      return;
    }
    if ((d > 0) != hero->PlayerLooksRight) {
      Hold(d > 0 ? 1 : -1);
      return;
    }
    Hold(0);
    if (std::fabs(d) < 2.5f && rt().Now() >= hero->timeToDash && !hero->dashing) {
      Tap("l");
      ++dashes;
    } else if (hero->canFi) {
      Tap("Return");
      ++throws;
    }
  };
  auto* hub = Find("MainEventLog")->GetComponent<MainEventsLog>();
  // Blows are part of a boss fight: this loop, unlike Until, goes on through them.
  for (double t = 0; t < 120 && !boss->EnemyDead && !hub->gameOver; t += 1.0 / 60.0) {
    fight();
    Frames(1);
  }
  Hold(0);
  ASSERT_TRUE(boss->EnemyDead) << "after " << throws << " throws and " << dashes << " dashes: boss at "
                                       << boss->hp << " hit points, the hero at (" << X() << ", " << Y()
                                       << ") with " << hub->Life << " lives";
  EXPECT_EQ(boss->hp, 0);
  EXPECT_GT(prefs().GetInt("BOSS1score"), 0) << "the level time";
  // The ending follows 5 s later; it is the story's scene, in the build where it has landed.
  Seconds(5.2);
  if (rt().buildList().ByName(OrochiBoss::kEndingScene)) EXPECT_EQ(scene().name(), OrochiBoss::kEndingScene);
  else EXPECT_EQ(rt().events().Count("error"), 1u) << "the request for the ending scene";
}

}  // namespace
}  // namespace nr::test
