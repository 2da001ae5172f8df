// Kill zones kill on contact unless god mode is on; nothing but the hero sets off any landmark.
#include "LandmarkFixture.h"
#include "level/CheckPointBoss.h"
#include "level/Checkpoint.h"
#include "level/ConPortal.h"
#include "level/CongBoss.h"
#include "level/CongChao.h"
#include "level/Finish.h"
#include "level/KillZone.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Renderable.h"
#include "platform/store/PrefStore.h"
#include "player/PlayerHealth.h"

namespace nr::test {
namespace {

// Puts the hero, then a set of loose boxes, against the landmarks and reads back the flags each
// contact leaves. The zone's NinjaScript reference is the main evidence: it is filled once the
// hero touches the block and stays empty when a box lands there. The fixture has loaded and
// settled the map before a test body runs, so the tests just move objects, let physics steps pass
// and look.
class KillZoneTest : public LandmarkFixture {
 protected:
  KillZone* zone() { return Landmark("Pit")->GetComponent<KillZone>(); }
  // Walks the hero into the side of the kill-zone block (x 54 to 56).
  void IntoThePit() {
    // Lets him settle 0.8 short of the block's left face at 54; the second jump, to 0.3 short,
    // reuses the settled height and brings his body into contact.
    HeroAt(53.2f);
    Teleport({53.7f, Pos().y});
    Steps(3);
  }
};

TEST_F(KillZoneTest, ItsEditorSpriteIsHiddenAndTouchingItKills) {
  EXPECT_FALSE(zone()->MyMeshrenderer->enabled());
  EXPECT_FALSE(Landmark("Pit")->GetComponent<BoxCollider2D>()->isTrigger()) << "a solid zone";
  IntoThePit();
  EXPECT_EQ(zone()->NinjaScript.get(), hero) << "found by tag and kept";
  EXPECT_TRUE(hero->isDieing);
}

TEST_F(KillZoneTest, InGodModeTheHeroSurvives) {
  // Set after the map has loaded, so the zone has to honour a value that changed since then.
  prefs().SetInt("GodMode", 1);
  IntoThePit();
  EXPECT_EQ(zone()->NinjaScript.get(), hero);
  EXPECT_FALSE(hero->isDieing);
  EXPECT_EQ(hero->playerHealth->currentHealth, 100);
  // Leaves him beside the block long enough to catch a delayed death.
  Seconds(4);
  EXPECT_FALSE(hero->isDieing);
}

TEST_F(KillZoneTest, OnlyThePlayerSetsOffALandmark) {
  // A loose box tagged "Enemy" dropped into (or onto) every landmark.
  const std::pair<const char*, Vec2> drops[] = {
      {"CheckpointA", {14, 1.5f}}, {"Gate", {26, 1.5f}},  {"Portal", {32, 1.5f}}, {"BossGate", {38.5f, 1.5f}},
      {"ArenaLine", {46.25f, 1.5f}}, {"BossCheck", {50, 1.5f}}, {"Pit", {55, 3.6f}}, {"Stone", {60, 3.2f}}};
  for (const auto& [name, at] : drops) {
    GameObject* box = scene().CreateObject(std::string("Box") + name);
    box->SetTag("Enemy");
    box->transform().SetPosition({at.x, at.y, 0});
    box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>()->SetSize({0.4f, 0.4f});
  }
  Seconds(1.5);
  // These are negative checks that would also pass if a box had missed, hence the height checks at
  // the end.
  EXPECT_FALSE(Landmark("CheckpointA")->GetComponent<Checkpoint>()->action);
  EXPECT_FALSE(Landmark("Gate")->GetComponent<CongChao>()->sended);
  EXPECT_FALSE(Landmark("Portal")->GetComponent<ConPortal>()->sended);
  EXPECT_FALSE(Landmark("BossGate")->GetComponent<CongBoss>()->open);
  EXPECT_TRUE(Landmark("ArenaLine")->GetComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(Landmark("BossCheck")->GetComponent<CheckPointBoss>()->action);
  EXPECT_FALSE(Landmark("Stone")->GetComponent<Finish>()->tg);
  EXPECT_FALSE(zone()->NinjaScript) << "the kill zone never looked for the hero";
  EXPECT_TRUE(gateMessages->heard.empty());
  EXPECT_FALSE(hero->isDieing);
  // The boxes really landed on the solid ones.
  EXPECT_GT(Find("BoxPit")->transform().position().y, 3);
  EXPECT_GT(Find("BoxStone")->transform().position().y, 2.5f);
}

}  // namespace
}  // namespace nr::test
