// Orochi, the boss: the fight's start with and without the intro story, what hurts him, the draw of
// his next style, the teleport at the arena's edge, the dark blast, his spirit and his death.
#include <cmath>
#include <set>
#include <string>

#include "OrochiFixture.h"
#include "platform/core/BuildList.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider2D.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/Image.h"

namespace nr::test {
namespace {

using OrochiTest = OrochiFixture;

// The stored key "S1" separates the two meetings. Each pass writes or deletes it first, because
// "Active" itself sets it to 1 and would otherwise turn a first meeting into a later one.
TEST_F(OrochiTest, TheFirstMeetingPlaysTheStoryAndALaterOneStartsTheFightASecondAfterActive) {
  for (bool metBefore : {false, true}) {
    SCOPED_TRACE(metBefore ? "a later meeting" : "the first meeting");
    Start();
    if (metBefore) prefs().SetInt("S1", 1);
    else prefs().DeleteKey("S1");
    SpawnArena(Pos().x + 8, FarBand(Pos().x + 8));
    GameObject* touch = hub->PlayCanvas.get();
    ASSERT_TRUE(touch && touch->activeSelf());
    boss->gameObject().SendMessage("Active");
    EXPECT_EQ(prefs().GetInt("S1"), 1);
    // Taken right after the message, with no frame between, so both branches measure the delay
    // from "Active" itself.
    const float start = Now();
    if (metBefore) {
      EXPECT_TRUE(Shown("Hud/BossBar")) << "the bar shows at once";
      // The delay is bracketed: still inert at 0.9 s, fighting by 1.2 s at the latest.
      Seconds(0.9);
      EXPECT_TRUE(boss->EnemyDead);
      ASSERT_TRUE(WaitUntil([&] { return !boss->EnemyDead; }, 0.3));
      EXPECT_NEAR(Now() - start, OrochiBoss::kSecondMeetingDelay, 0.05);
      EXPECT_EQ(StoryState(), "Hidden");
    } else {
      Seconds(0.3);
      EXPECT_EQ(StoryState(), "Dialogue");
      EXPECT_FALSE(touch->activeSelf()) << "the touch controls are taken away during the story";
      EXPECT_FALSE(Shown("Hud/BossBar"));
      EXPECT_TRUE(Shown("Hud/Story/Line0"));
      // EnemyDead stays true through the whole dialogue, and its clearing marks the start of the
      // fight. The 15 s limit only keeps a stuck story from hanging the test.
      ASSERT_TRUE(WaitUntil([&] { return !boss->EnemyDead; }, 15));
      EXPECT_GT(Now() - start, 10) << "the fight waits for the dialogue's end";
      EXPECT_EQ(StoryState(), "Done");
      EXPECT_FALSE(Shown("Hud/Story/Panel"));
      EXPECT_TRUE(touch->activeSelf());
    }
    EXPECT_TRUE(Shown("Hud/BossBar"));
  }
}

TEST_F(OrochiTest, ShurikensTakeOneHitPointADashFiveAndGoldenShurikensTheSwordAndBlastsNothing) {
  SpawnArena(Pos().x + 8, FarBand(Pos().x + 8));
  Fight();
  struct Case {
    const char* message;
    int loss;
  };
  // "DashOver" comes last on purpose: its hit starts the one second pause that the lines after the
  // loop measure. Hit points are read anew for each message, so the losses do not add up across
  // cases.
  for (const Case& c : {Case{"Hit2", 0}, Case{"Exp", 0}, Case{"Hit", 1}, Case{"DashOver", 5}}) {
    SCOPED_TRACE(c.message);
    const int before = boss->hp;
    // The prefix test picks out "Hit" and "Hit2", which are sent with a vector; "Exp" and
    // "DashOver" go without an argument.
    if (std::string(c.message).rfind("Hit", 0) == 0) boss->gameObject().SendMessage(c.message, Vec2{0, 0});
    else boss->gameObject().SendMessage(c.message);
    EXPECT_EQ(boss->hp, before - c.loss);
  }
  // A dash hurts at most once a second.
  Seconds(0.5);
  const int before = boss->hp;
  boss->gameObject().SendMessage("DashOver");
  EXPECT_EQ(boss->hp, before) << "0.5 s after the last dash";
  // Together with the 0.5 s above this makes 1.05 s since the dash that counted. The refused dash
  // in between must not have restarted the pause.
  Seconds(0.55);
  boss->gameObject().SendMessage("DashOver");
  EXPECT_EQ(boss->hp, before - 5) << "a second after it";
  EXPECT_FALSE(boss->EnemyDead);
}

// Real key presses replace the messages here, so the hero's own weapons have to reach the boss,
// who stands 3 units away. The total of 6 is 1 for the shuriken and 5 for the dash.
TEST_F(OrochiTest, TheHerosOwnShurikenAndDashHurtHimOnceEach) {
  SpawnArena(Pos().x + 3, FarBand(Pos().x + 3));
  Fight();
  const int full = boss->hp;
  Tap("Return");
  ASSERT_TRUE(WaitUntil([&] { return boss->hp < full; }, 1.0)) << "a thrown shuriken hits him";
  EXPECT_EQ(boss->hp, full - 1);
  Seconds(0.6);
  Tap("l");
  Seconds(1.0);
  EXPECT_EQ(boss->hp, full - 6) << "a whole dash through him counts once";
}

// A dash only subtracts: 3 - 5 leaves -2 and the boss stays up. Death is decided when a shuriken
// strikes, which also brings the hit points back to 0, so code reading hp must cope with a living
// boss below zero.
TEST_F(OrochiTest, ABossAtThreeHitByADashIsLeftAtMinusTwoAndDiesOnTheNextShuriken) {
  SpawnArena(Pos().x + 8, FarBand(Pos().x + 8));
  Fight();
  boss->hp = 3;
  boss->gameObject().SendMessage("DashOver");
  EXPECT_EQ(boss->hp, -2);
  Seconds(0.5);
  EXPECT_FALSE(boss->EnemyDead) << "he stays up until the next blow";
  boss->gameObject().SendMessage("Hit", Vec2{0, 0});
  EXPECT_TRUE(boss->EnemyDead);
  EXPECT_EQ(boss->hp, 0);
  Seconds(0.5);
  EXPECT_FLOAT_EQ(boss->hpOrochiFill->fillAmount(), 0);
}

TEST_F(OrochiTest, HisSlashCutsAnUnshieldedHeroAndOnlySparksOnAShield) {
  for (bool shielded : {false, true}) {
    SCOPED_TRACE(shielded ? "shielded" : "unshielded");
    Start();
    if (shielded) Protect();
    const float hx = Pos().x;
    // The band puts the hero between the inner borders, with the boss just outside them at 1.8
    // units and well inside the outer ones.
    SpawnArena(hx + 1.8f, {hx - 6, hx - 1, hx + 1, hx + 6});
    Fight();
    // Sight and style are set by hand, so the test gets the slash at once and does not depend on
    // the random draw.
    boss->canSeePlayer = true;
    boss->attackStyle = OrochiBoss::kSlash;
    const std::string voice = boss->skill1->gameObject().Path();
    // The voice's sounds are counted before the attack and compared afterwards, so clips from an
    // earlier pass do not matter. One slash must add exactly one.
    const size_t played = Sounds(voice);
    ASSERT_TRUE(WaitUntil([&] { return boss->attacking; }, 0.5));
    EXPECT_LT(boss->dir.x, 0) << "he faces the hero";
    Seconds(0.5);
    if (shielded) EXPECT_EQ(Health(), hero->playerHealth->startingHealth);
    else EXPECT_LT(Health(), hero->playerHealth->startingHealth);
    EXPECT_EQ(Sounds(voice), played + 1) << "a slash clip plays";
  }
}

TEST_F(OrochiTest, HisLeapFliesAtTheHeroAndItsLandingBlastBurnsHim) {
  const float hx = Pos().x;
  // The right outer border is set wider than the left, because the boss starts 4.5 units to the
  // hero's right and must be inside the arena.
  SpawnArena(hx + 4.5f, {hx - 6, hx - 1, hx + 1, hx + 8});
  Fight();
  boss->canSeePlayer = true;
  boss->attackStyle = OrochiBoss::kLeap;
  ASSERT_TRUE(WaitUntil([&] { return boss->attacking; }, 0.5));
  const float from = BossX();
  EXPECT_LT(boss->GetComponent<Rigidbody2D>()->velocity().x, -1) << "he leaps toward the hero";
  EXPECT_GT(boss->GetComponent<Rigidbody2D>()->velocity().y, 1);
  // By now the leap is over: he has covered more than 2 units and stands still. The hero is left
  // without a shield so that the blast shows in his health.
  Seconds(0.9);
  EXPECT_LT(BossX(), from - 2);
  EXPECT_NEAR(boss->GetComponent<Rigidbody2D>()->velocity().x, 0, 1e-3) << "the landing stops him";
  EXPECT_LT(Health(), hero->playerHealth->startingHealth) << "the landing blast reached the hero";
}

// Fight is not called, so the boss stays inert and only the direct calls below change his style.
TEST_F(OrochiTest, NoDarkBlastIsDrawnAfterASlashWithinTenSecondsOfOne) {
  SpawnArena(Pos().x + 8, FarBand(Pos().x + 8));
  struct Case {
    float lockout;  // seconds from now until timeSkill3
    bool darkBlastAllowed;
  };
  for (const Case& c : {Case{10, false}, Case{0.2f, false}, Case{-0.01f, true}}) {
    SCOPED_TRACE(c.lockout);
    // The lockout is an absolute time. No frame runs during the draws, so the clock stands still
    // and even 0.2 s stays locked for all 300, while -0.01 has already run out.
    boss->timeSkill3 = Now() + c.lockout;
    std::set<int> drawn;
    // The draw is random, so it is repeated until a permitted style is practically certain to have
    // come up. A forbidden one must not appear even once.
    for (int i = 0; i < 300; ++i) {
      boss->ChooseNextStyle(OrochiBoss::kSlash);
      drawn.insert(boss->attackStyle);
    }
    EXPECT_EQ(drawn.count(OrochiBoss::kDarkBlast), c.darkBlastAllowed ? 1u : 0u);
    EXPECT_EQ(drawn.count(OrochiBoss::kSlash) + drawn.count(OrochiBoss::kLeap) + drawn.count(OrochiBoss::kTeleport), 3u);
  }
  // Only a slash leads to a draw; after each of the other three styles the next is always a slash.
  for (int style : {OrochiBoss::kLeap, OrochiBoss::kTeleport, OrochiBoss::kDarkBlast}) {
    boss->ChooseNextStyle(style);
    EXPECT_EQ(boss->attackStyle, OrochiBoss::kSlash) << "after style " << style;
  }
}

// Counted from the cast, the marker shows at once, the orb is down by 1.1 s, the golem is up by
// 1.5 s and the rocks by 2.8 s. Both are gone by 4.3 s and the marker by 7.3 s.
TEST_F(OrochiTest, TheDarkBlastLobsToTheHerosFeetRaisesItsHazardsInTurnAndLocksItselfOutForTenSeconds) {
  Protect();
  const float hx = Pos().x;
  SpawnArena(hx + 7, {hx - 6, hx + 5, hx + 9, hx + 12});
  Fight();
  boss->canSeePlayer = true;
  boss->attackStyle = OrochiBoss::kDarkBlast;
  ASSERT_TRUE(WaitUntil([&] { return boss->attacking; }, 0.5));
  // The later waits are worked out from this moment, as cast + 1.5 - Now(), so time spent in
  // earlier waits and polls does not shift the checks.
  const float cast = Now();
  EXPECT_GT(BossY(), 50) << "he leaves the arena while it falls";
  EXPECT_NEAR(boss->targetPosition.x, hx, 0.2f);
  EXPECT_FLOAT_EQ(boss->targetPosition.y, boss->floorHeight);
  ASSERT_TRUE(Shown("Marker"));
  EXPECT_NEAR(arena->FindChild("Marker")->transform().position().x, boss->targetPosition.x, 1e-4);
  GameObject* orb = arena->FindChild("DarkOrb");
  Seconds(0.5);
  // The arc is carried by the trail child, so its height is compared with that of the orb object
  // it belongs to.
  EXPECT_GT(arena->FindChild("DarkOrb/Trail")->transform().position().y, orb->transform().position().y + 1)
      << "the blast arcs up on its way";
  Seconds(0.6);
  EXPECT_NEAR(orb->transform().position().x, boss->targetPosition.x, 1e-3);
  EXPECT_FALSE(Shown("Marker/Golem"));
  Seconds(cast + 1.5 - Now());
  EXPECT_TRUE(Shown("Marker/Golem"));
  EXPECT_FALSE(Shown("Marker/Rocks"));
  Seconds(cast + 2.8 - Now());
  EXPECT_TRUE(Shown("Marker/Rocks"));
  ASSERT_TRUE(WaitUntil([&] { return !boss->attacking; }, 5));
  EXPECT_NEAR(Now() - cast, boss->attackingTime[3], 0.05);
  EXPECT_NEAR(BossX(), boss->targetPosition.x, 1e-3) << "he comes back where it fell";
  EXPECT_NEAR(BossY(), boss->floorHeight + 1, 0.05);
  // The ten seconds run from the end of the attack, when he is back, and not from the cast.
  EXPECT_NEAR(boss->timeSkill3, Now() + 10, 0.05);
  EXPECT_EQ(boss->attackStyle, OrochiBoss::kSlash);
  // This needs the attack to have ended before 4.3 s; with a longer attackingTime[3] the wait
  // would come out negative.
  Seconds(cast + 4.3 - Now());
  EXPECT_FALSE(Shown("Marker/Golem"));
  EXPECT_FALSE(Shown("Marker/Rocks"));
  EXPECT_TRUE(Shown("Marker"));
  Seconds(cast + 7.3 - Now());
  EXPECT_FALSE(Shown("Marker"));
}

// A landing spot lies kTeleportSide to one side of the hero, and a spot past an outer border is
// replaced by the hero's own x. The half bands of 2 and 8 work only while kTeleportSide lies
// between them.
TEST_F(OrochiTest, ATeleportThatWouldCrossAnOuterBorderLandsExactlyAtTheHerosX) {
  struct Case {
    const char* what;
    float halfBand;  // the outer borders lie this far either side of the hero
    bool clamped;
  };
  for (const Case& c : {Case{"both sides beyond the borders", 2.0f, true}, Case{"room on both sides", 8.0f, false}}) {
    SCOPED_TRACE(c.what);
    Start();
    Protect();
    const float hx = Pos().x + 10;
    Teleport({hx, Pos().y});
    Steps(2);
    // The inner borders sit half a unit either side of the boss, so the hero is outside them in
    // both cases and only the outer pair changes.
    SpawnArena(hx - 6, {hx - c.halfBand, hx - 6.5f, hx - 5.5f, hx + c.halfBand});
    Fight();
    boss->canSeePlayer = true;
    boss->attackStyle = OrochiBoss::kTeleport;
    ASSERT_TRUE(WaitUntil([&] { return boss->attacking; }, 0.5));
    // Read again at the moment of the attack, because the landing spot is reckoned from where the
    // hero is then, which may differ slightly from hx.
    const float heroX = Pos().x;
    if (c.clamped) EXPECT_FLOAT_EQ(boss->newpos.x, heroX);
    else EXPECT_NEAR(std::fabs(boss->newpos.x - heroX), OrochiBoss::kTeleportSide, 1e-4);
    // The jump has two halves: at 0.25 s he is parked far above the arena, and by 0.5 s he is down
    // at newpos.
    Seconds(0.25);
    EXPECT_GT(BossY(), 20) << "out of sight between the two puffs";
    Seconds(0.25);
    EXPECT_FLOAT_EQ(BossX(), boss->newpos.x);
    EXPECT_LT(BossY(), 5);
  }
}

TEST_F(OrochiTest, HisSpiritComesAtTheSummonDiesToThreeShurikensOrOneDashAndIsSummonedAgain) {
  Protect();
  SpawnArena(Pos().x + 8, FarBand(Pos().x + 8));
  prefs().SetInt("S1", 1);
  boss->ChienLuon();
  ASSERT_TRUE(WaitUntil([&] { return !soul->EnemyDead; }, 2)) << "the summon clip's event brings it";
  EXPECT_FALSE(boss->attacking);
  EXPECT_EQ(soul->hp, 3);
  EXPECT_LT(Vec3::Distance(soul->transform().position(), boss->SummonPoint->transform().position()), 0.5f);
  EXPECT_TRUE(Shown("Soul/Eff"));
  const float d0 = Vec3::Distance(soul->transform().position(), heroObject->transform().position());
  Seconds(1.0);
  EXPECT_LT(Vec3::Distance(soul->transform().position(), heroObject->transform().position()), d0 - 1)
      << "awake, it flies at the hero";
  // The three hits come within one frame and each still counts, taking hp from 3 to 0; unlike the
  // boss's dash damage, there is no pause between them.
  soul->gameObject().SendMessage("Hit", Vec2{0, 0});
  soul->gameObject().SendMessage("Hit", Vec2{0, 0});
  EXPECT_FALSE(soul->EnemyDead);
  soul->gameObject().SendMessage("Hit", Vec2{0, 0});
  EXPECT_TRUE(soul->EnemyDead);
  // A dead spirit is not destroyed but parked at (100, 100) with its effect off, so the same
  // object can be summoned again and the pointer stays valid.
  EXPECT_EQ(soul->transform().position().xy(), (Vec2{100, 100}));
  EXPECT_FALSE(Shown("Soul/Eff"));
  const float died = Now();
  ASSERT_TRUE(WaitUntil([&] { return !soul->EnemyDead; }, 9));
  EXPECT_GT(Now() - died, soul->timeToRespaw);
  EXPECT_EQ(soul->hp, 3) << "back whole";
  // One dash is enough at the full 3 hit points, so the respawned spirit is used to show it
  // without any shuriken first.
  soul->gameObject().SendMessage("DashOver");
  EXPECT_TRUE(soul->EnemyDead);
}

TEST_F(OrochiTest, HisDeathRecordsTheLevelTimeUnlessInGodModeAndAsksForTheEndingFiveSecondsLater) {
  for (bool godMode : {false, true}) {
    SCOPED_TRACE(godMode ? "god mode" : "no god mode");
    Start(5, godMode);
    SpawnArena(Pos().x + 8, FarBand(Pos().x + 8));
    Fight();
    // Zeroed in each pass, so that a time written by the death can be told from an older value. In
    // god mode the zero must survive.
    prefs().SetInt("TESTscore", 0);
    Seconds(0.3);
    boss->hp = 1;
    // Read just before the killing blow. The store holds whole milliseconds, so a death at 0.5 s
    // is expected as 500, give or take 20.
    const float elapsed = static_cast<float>(rt().TimeSinceLevelLoad());
    boss->gameObject().SendMessage("Hit", Vec2{0, 0});
    ASSERT_TRUE(boss->EnemyDead);
    if (godMode) EXPECT_EQ(prefs().GetInt("TESTscore"), 0);
    else EXPECT_NEAR(prefs().GetInt("TESTscore"), elapsed * 1000, 20);
    EXPECT_FALSE(boss->GetComponent<Collider2D>()->enabled());
    // Counted after the death, so only errors raised by the request for the ending are measured
    // below.
    const size_t errors = rt().events().Count("error");
    // The 5 s delay is bracketed: nothing has happened at 4.9 s, and the request must have been
    // made by 5.1 s.
    Seconds(4.9);
    EXPECT_EQ(scene().name(), "Test");
    EXPECT_EQ(rt().events().Count("error"), errors);
    Seconds(0.2);
    // The ending scene is its own helper's: where the build has it, it loads; otherwise the request
    // shows as the one error of a scene missing from the build.
    if (rt().buildList().ByName(OrochiBoss::kEndingScene)) {
      EXPECT_EQ(scene().name(), OrochiBoss::kEndingScene);
    } else {
      ASSERT_EQ(rt().events().Count("error"), errors + 1);
      bool asked = false;
      // Both fields are read with an empty default, so an event lacking one of them is passed over
      // instead of stopping the search.
      for (const auto& e : rt().events().events())
        asked = asked || (e.value("kind", "") == "error" &&
                          e.value("message", "").find("\"cotend\"") != std::string::npos);
      EXPECT_TRUE(asked) << "the load of \"cotend\" was requested";
    }
  }
}

}  // namespace
}  // namespace nr::test
