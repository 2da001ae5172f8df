// The shield ring rides on the hero while the shield lasts, then parks off-screen once.
#include "CompanionFixture.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/VongBaoVe.h"

namespace nr::test {
namespace {

// SetUp loads the scene before each test body, and the helpers look the objects up by name on
// every call instead of keeping pointers.
class VongBaoVeTest : public CompanionFixture {
 protected:
  void SetUp() override { Load("companions.json"); }
  VongBaoVe* ring() { return Get<VongBaoVe>("Ring"); }
  ParticleSystem* particles() { return Get<ParticleSystem>("Ring"); }
  void MoveHero(Vec2 p) { Get<Rigidbody2D>("Hero")->SetPosition(p); }
};

TEST_F(VongBaoVeTest, ParksExactlyOnceAfterItExpiresAndReappearsOnTheNextShield) {
  Steps(1);
  EXPECT_TRUE(ring()->remove) << "the ring starts switched off";
  EXPECT_EQ(Pos("Ring"), VongBaoVe::kParking);
  EXPECT_EQ(ring()->player.get(), Find("Hero"));
  EXPECT_EQ(ring()->particle.get(), particles());

  ring()->BV(0.5f);
  EXPECT_EQ(Pos("Ring"), Vec3(0, 0, 0)) << "it jumps to the hero at once";
  EXPECT_TRUE(particles()->isPlaying());
  // The hero is moved through its body, and no further BV call is made, so the steps that follow
  // must carry the ring along.
  MoveHero({3, 2});
  Steps(2);
  EXPECT_EQ(Pos("Ring"), Vec3(3, 2, 0));

  // With a fixed step of 0.02 s, the 0.5 s shield spans about 25 steps, which the 2 + 30 steps run
  // since BV outlast.
  Steps(30);
  EXPECT_TRUE(ring()->remove);
  EXPECT_EQ(Pos("Ring"), VongBaoVe::kParking);
  EXPECT_FALSE(particles()->isEmitting());

  // Parked once: nothing moves it back there while it stays off.
  Find("Ring")->transform().SetPosition({7, 7, 0});
  Steps(10);
  EXPECT_EQ(Pos("Ring"), Vec3(7, 7, 0));

  // No step runs before the checks, so BV itself must bring the ring from (7, 7) to the hero, who
  // still stands at (3, 2).
  ring()->BV(1);
  EXPECT_FALSE(ring()->remove);
  EXPECT_EQ(Pos("Ring"), Vec3(3, 2, 0));
  EXPECT_TRUE(particles()->isEmitting());
}

TEST_F(VongBaoVeTest, PlayerDieEndsTheRingAtTheNextStep) {
  Steps(1);
  // Ten seconds is far longer than the four steps run here, so running out of time cannot explain
  // the parking.
  ring()->BV(10);
  Steps(3);
  EXPECT_FALSE(ring()->remove);
  ring()->playerDie();
  Steps(1);
  EXPECT_TRUE(ring()->remove);
  EXPECT_EQ(Pos("Ring"), VongBaoVe::kParking);
}

TEST_F(VongBaoVeTest, ALostHeroIsFoundAgainByTheNextShield) {
  Steps(1);
  // BV must restore the reference by itself, because no step runs between the clearing and the
  // check.
  ring()->player = nullptr;
  ring()->BV(1);
  EXPECT_EQ(ring()->player.get(), Find("Hero"));
}

}  // namespace
}  // namespace nr::test
