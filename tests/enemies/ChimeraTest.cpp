// The skeletal chimera in the game: dressed at start, posed by its animation on game time; and the
// pacing beetle turning at each end of its walk.
#include "EnemyFixture.h"
#include "enemies/Chimera.h"
#include "enemies/DragonDie.h"
#include "enemies/EnemyOnGround.h"
#include "enemies/jumpboss.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Sprite.h"

namespace nr::test {
namespace {

using ChimeraTest = EnemyFixture;

// Spawns a chimera or a pacer near the hero and checks what it shows or does as frames pass. The
// skeleton tests read the sprite name in a slot before and after the first frame, because that is
// when the configured attachment is swapped in. The pacer tests wait on its state or on the hero's
// health, with a time limit.
std::string Shown(const SkeletonRenderer& r, const char* slot) {
  const Skeleton& s = *r.skeleton();
  const Attachment* a = s.slots()[static_cast<size_t>(s.data().FindSlot(slot))].attachment;
  return a ? a->sprite->name : "none";
}

TEST_F(ChimeraTest, PutsItsAttachmentIntoItsSlotAtStartAndBreathes) {
  GameObject* go = Spawn("Chimera", {Pos().x + 6, ground - 0.75f});
  auto* r = go->GetComponent<SkeletonRenderer>();
  ASSERT_TRUE(r && r->skeleton());
  EXPECT_EQ(Shown(*r, "head"), "enemies/chimera_head");
  Frames(1);
  EXPECT_EQ(Shown(*r, "head"), "enemies/chimera_head_gold");
  // The tail is taken by its index, so reordering the skeleton's bones would make this watch
  // another one.
  const float tail = r->skeleton()->bones()[4].rotation;
  Seconds(0.5);
  EXPECT_NE(r->skeleton()->bones()[4].rotation, tail) << "the breathing animation moves the tail";
  // It fights as a fixed dragon.
  go->SendMessage("DashOver");
  EXPECT_TRUE(go->GetComponent<DragonDie>()->EnemyDead);
}

TEST_F(ChimeraTest, AMissingSlotOrAttachmentIsOneErrorAndNoChange) {
  // The first case fails on the slot. The second names a real slot, so only the attachment is
  // missing.
  for (const char* slot : {"horn", "head"}) {
    SCOPED_TRACE(slot);
    GameObject* go = Spawn("Chimera", {Pos().x + 20, ground});
    auto* c = go->GetComponent<Chimera>();
    // Both fields must be set before the first frame, when the swap is tried.
    c->targetSlot = slot;
    c->attachmentPath = "gold/crown";
    // Counted anew in each pass, so the first case's error isn't charged to the second.
    const size_t errors = rt().events().Count("error");
    Frames(1);
    EXPECT_EQ(rt().events().Count("error"), errors + 1);
    EXPECT_EQ(Shown(*go->GetComponent<SkeletonRenderer>(), "head"), "enemies/chimera_head");
  }
}

TEST_F(ChimeraTest, ThePacerMirrorsItselfAtEachEnd) {
  auto* p = SpawnAs<EnemyOnGround>("EnemyOnGround", {Pos().x + 10, ground});
  // The starting scale is the reference for both turns: a scale of 1 must become -1 at one end and
  // 1 again at the other.
  const float sx = p->transform().localScale().x;
  ASSERT_TRUE(WaitUntil([&] { return p->OnTheMove; }, 4.0));
  EXPECT_EQ(p->transform().localScale().x, -sx);
  ASSERT_TRUE(WaitUntil([&] { return !p->OnTheMove; }, 4.0));
  EXPECT_EQ(p->transform().localScale().x, sx);
}

// Its spiked shell is solid and hurts like spikes: walking into it costs health.
TEST_F(ChimeraTest, ThePacersShellHurtsTheHeroWhoWalksIntoIt) {
  auto* p = SpawnAs<EnemyOnGround>("EnemyOnGround", {Pos().x + 3, ground - 0.4f});
  // With the pacer standing still, contact can come only from the hero's walk.
  p->speed = 0;
  const int before = Health();
  KeyDown("d");
  // Dying also ends the wait, so a fatal touch counts as harm.
  ASSERT_TRUE(WaitUntil([&] { return Health() < before || hero->isDieing; }, 3.0));
  KeyUp("d");
  EXPECT_LT(heroObject->transform().position().x, p->transform().position().x) << "the shell stopped him";
}

}  // namespace
}  // namespace nr::test
