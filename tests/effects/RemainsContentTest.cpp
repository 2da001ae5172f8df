// The hero's remains as content builds them: the corpse with its sprite, animator and four particle
// systems, the corpse animations, the ragdoll flung apart onto the floor, the diamond's hop, and the
// remains layer that lets the hero walk through them while they rest on floors.
#include <algorithm>
#include <string>

#include "GameFixture.h"
#include "platform/anim/Animator.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "player/XacChetChay.h"

namespace nr::test {
namespace {

// Each test starts from the same loaded remains scene, already stepped one frame, then advances it
// with Frames or Seconds and reads objects back by path. The fixture's helpers turn a path into a
// position or a shown sprite name, so a check compares plain values. Everything that should rest
// on the floor is measured against this height: a little above it counts as lying there, below it
// as having fallen through.
constexpr float kFloorTop = -1.5f;

class RemainsContentTest : public GameFixture {
 protected:
  void SetUp() override {
    LoadTestFile("effects/remains.json");
    Frames(1);
  }

  size_t Errors() { return rt().events().Count("error"); }
  Vec2 Pos(const std::string& path) { return Find(path)->transform().position().xy(); }
  // Gives an empty name when the renderer or its sprite is missing, so a comparison fails instead
  // of the test crashing.
  std::string ShownSprite(const std::string& path) {
    SpriteRenderer* r = Get<SpriteRenderer>(path);
    return r && r->sprite ? r->sprite->name : "";
  }
};

TEST_F(RemainsContentTest, TheCorpseCarriesItsSpriteAnimatorAndFourParticleSystems) {
  EXPECT_EQ(Errors(), 0u);
  auto* corpse = Get<XacChetChay>("Corpse");
  ASSERT_NE(corpse, nullptr);
  ASSERT_TRUE(corpse->MySpriteOBJ);
  EXPECT_EQ(corpse->MySpriteOBJ->name(), "MySpriteOBJ");
  EXPECT_NE(corpse->MySpriteOBJ->GetComponent<Animator>(), nullptr);
  struct Case {
    const char* name;
    ParticleSystem* system;
    bool looping;
  };
  for (const Case& c : {Case{"MauXanh", corpse->MauXanh.get(), false}, Case{"MauDo", corpse->MauDo.get(), false},
                        Case{"SetGiat", corpse->SetGiat.get(), true}, Case{"Lua", corpse->Lua.get(), true}}) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(c.system, nullptr);
    // Comparing the object's name catches two systems wired to each other's fields, which a null
    // check would miss.
    EXPECT_EQ(c.system->gameObject().name(), c.name);
    EXPECT_EQ(c.system->looping, c.looping);
    EXPECT_FALSE(c.system->playOnAwake) << "the corpse's actions start them";
  }
  EXPECT_GT(corpse->ForceMove, 0.0f);
  EXPECT_GT(corpse->timeToMove, 0.0f);
}

TEST_F(RemainsContentTest, EachDeathTriggerPlaysItsClipHoldingOrLooping) {
  struct Case {
    const char* trigger;
    const char* lastFrame;  // held at the end; empty for a looping clip
  };
  for (const Case& c : {Case{"Die", "hero/hero_dead_0"}, Case{"Doc", "hero/hero_doc_4"}, Case{"Chay", ""},
                        Case{"Giat", ""}}) {
    SCOPED_TRACE(c.trigger);
    // All four triggers go to this one animator in turn, so each clip must also be reachable from
    // the one before it, held or looping.
    auto* anim = Get<Animator>("CorpseLook");
    anim->SetTrigger(c.trigger);
    Frames(2);
    EXPECT_EQ(anim->stateName(), c.trigger);
    // Long enough for a held clip to reach its last frame. The two samples three frames apart then
    // tell holding from looping.
    Seconds(2);
    const std::string a = ShownSprite("CorpseLook");
    Frames(3);
    const std::string b = ShownSprite("CorpseLook");
    if (*c.lastFrame) {
      EXPECT_EQ(a, c.lastFrame);
      EXPECT_EQ(b, c.lastFrame);
    } else {
      EXPECT_NE(a, b) << "a looping clip keeps moving";
    }
  }
  EXPECT_EQ(Errors(), 0u);
}

TEST_F(RemainsContentTest, TheRagdollFliesApartAndComesToRestOnTheFloor) {
  const char* parts[] = {"Ragdoll/Head", "Ragdoll/Torso", "Ragdoll/Arm", "Ragdoll/Leg"};
  // Early in the flight every part must be above -1.0, which is higher than the resting limit of
  // -1.15 used below, so a part that never left the floor fails here.
  Frames(12);
  for (const char* p : parts) EXPECT_GT(Pos(p).y, -1.0f) << p << " is thrown up first";
  Seconds(2.5);
  float lo = 1e9f, hi = -1e9f;
  for (const char* p : parts) {
    SCOPED_TRACE(p);
    Vec2 at = Pos(p);
    EXPECT_GT(at.y, kFloorTop) << "rests on the floor";
    EXPECT_LT(at.y, kFloorTop + 0.35f);
    // The height band alone could be met in mid-bounce; the low speed shows that the part has
    // stopped.
    EXPECT_LT(Get<Rigidbody2D>(p)->velocity().Length(), 0.3f);
    lo = std::min(lo, at.x);
    hi = std::max(hi, at.x);
  }
  EXPECT_GT(hi - lo, 1.5f) << "the parts lie apart";
  EXPECT_LT(hi - lo, 5.0f);
}

TEST_F(RemainsContentTest, ADroppedDiamondHopsAboutOneAndAHalfUnitsAndSettles) {
  Seconds(1);  // at rest on the floor
  auto* body = Get<Rigidbody2D>("DiamondDrop");
  // The resting height is the base for both the hop and the settling check, so the diamond's own
  // size doesn't matter.
  const float start = Pos("DiamondDrop").y;
  body->AddForce({0, 1250});
  float peak = start;
  for (int i = 0; i < 90; ++i) {
    // The top of the hop is caught by sampling every frame. If the diamond never rises, peak stays
    // at start and the lower bound fails.
    Frames(1);
    peak = std::max(peak, Pos("DiamondDrop").y);
  }
  EXPECT_GT(peak - start, 1.0f);
  EXPECT_LT(peak - start, 2.0f);
  Seconds(1.5);
  EXPECT_NEAR(Pos("DiamondDrop").y, start, 0.05f);
  EXPECT_EQ(Find("DiamondDrop")->tag(), "DM");
}

TEST_F(RemainsContentTest, RemainsPassThroughTheHerosLayersButRestOnFloors) {
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(scene(), 8, 12));
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(scene(), 17, 12));
  // Layer 0 must still collide with layer 12, or remains would drop through ordinary ground.
  EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(scene(), 0, 12));
  EXPECT_EQ(Find("Corpse")->layer(), 12);
  Seconds(2);
  // This diamond started above a ledge on the hero's layer and fell through it onto the floor.
  EXPECT_LT(Pos("FallingDiamond").y, kFloorTop + 0.3f);
  // The lower bound matters too: a diamond that also fell through the floor would pass the check
  // above.
  EXPECT_GT(Pos("FallingDiamond").y, kFloorTop);
}

}  // namespace
}  // namespace nr::test
