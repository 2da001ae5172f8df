// Emission: bursts, rate, cycles, the pool's cap and the game clock.
#include "FxTestKit.h"

namespace nr::test {
namespace {

using EmissionTest = FxTest;

// Each test sets up one ParticleSystem in the lambda given to System, advances the runtime with
// rt.Frame for a single frame or Run for a span of seconds, and then compares counts and state
// flags. A particle count is the number alive, not the number born. Tests that leave startLifetime
// alone therefore rely on the default lifetime outlasting their run, which is 3 seconds in the
// rate test. Timings are chosen to fall clear of burst and expiry times, so a frame of rounding
// does not change the result.
TEST_F(EmissionTest, BurstsFireTheirCountAtTheirTime) {
  ParticleSystem* ps = System([](ParticleSystem& p) { p.bursts = {{0, 20}, {0.5f, 5}}; });
  rt.Frame(1.0 / 60);
  EXPECT_EQ(ps->particleCount(), 20) << "a burst at 0 fires when the system starts";
  // About 0.42 s have now passed, short of the 0.5 s burst; the next 0.2 s carries the clock past
  // it.
  Run(0.4);
  EXPECT_EQ(ps->particleCount(), 20);
  Run(0.2);
  EXPECT_EQ(ps->particleCount(), 25);
}

TEST_F(EmissionTest, LoopingSystemRepeatsItsBurstsEveryCycle) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.duration = 1;
    p.bursts = {{0, 5}, {1, 1}};  // one at the very end of each cycle too
  });
  // Cycles begin at 0, 1 and 2 s, so the burst at 0 fires three times, while cycle ends at 1 and 2
  // s fire the other one twice: 15 + 2 = 17.
  Run(2.5);
  EXPECT_EQ(ps->particleCount(), 3 * 5 + 2 * 1);
}

TEST_F(EmissionTest, LongFrameFiresEveryBurstItSpans) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.duration = 0.05f;
    p.bursts = {{0.01f, 1}};
  });
  rt.Frame(0.1);  // two cycles in one frame
  // With a 0.05 s cycle the burst falls due at 0.01 and 0.06 s; the next, at 0.11 s, lies beyond
  // this frame.
  EXPECT_EQ(ps->particleCount(), 2);
}

TEST_F(EmissionTest, RateEmitsParticlesPerSecondWithoutLosingFractions) {
  // At 60 frames a second this is about 0.42 of a particle per frame, so the remainder must carry
  // over; rounding down each frame would emit nothing.
  ParticleSystem* ps = System([](ParticleSystem& p) { p.emissionRate = 25; });
  Run(2.0);
  EXPECT_NEAR(ps->particleCount(), 50, 1);
  ps->emissionRate = 0;  // as game code does when the hero leaves a wall
  Run(1.0);
  EXPECT_NEAR(ps->particleCount(), 50, 1);
}

// A trail: particles for the distance travelled, none while standing, none for a teleport.
TEST_F(EmissionTest, RateOverDistanceFollowsTheEmittersTravel) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.emissionRateOverDistance = 5;
    p.simulationSpace = ParticleSimulationSpace::World;
  });
  Transform& t = ps->transform();
  Run(1.0);
  EXPECT_EQ(ps->particleCount(), 0) << "standing still";
  for (int i = 0; i < 60; ++i) {
    // 0.1 units a frame at 5 per unit is half a particle, so distance too must add up across
    // frames.
    t.SetPosition({t.position().x + 0.1f, 0, 0});
    rt.Frame(1.0 / 60);
  }
  EXPECT_NEAR(ps->particleCount(), 30, 1) << "6 units at 5 a unit";
  // Counted as travel, this jump would add 50 × 5 = 250 particles.
  t.SetPosition({t.position().x + 50, 0, 0});
  rt.Frame(1.0 / 60);
  EXPECT_NEAR(ps->particleCount(), 30, 1) << "a teleport leaves no trail";
}

TEST_F(EmissionTest, MaxParticlesCapsThePool) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.maxParticles = 50;
    p.bursts = {{0, 200}};
  });
  rt.Frame(1.0 / 60);
  EXPECT_EQ(ps->particleCount(), 50);
  // A manual Emit obeys the same cap, so a full pool takes none of the ten.
  ps->Emit(10);
  EXPECT_EQ(ps->particleCount(), 50);
  ps->maxParticles = 30;  // shrinking drops the excess
  rt.Frame(1.0 / 60);
  EXPECT_EQ(ps->particleCount(), 30);
}

TEST_F(EmissionTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.looping = false;
    p.duration = 0.2f;
    p.startLifetime = 0.5f;
    p.bursts = {{0, 10}};
  });
  // The 0.2 s duration is over but the 0.5 s lifetimes are not, which separates isEmitting from
  // IsAlive.
  Run(0.45);
  EXPECT_EQ(ps->particleCount(), 10);
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_FALSE(ps->isEmitting()) << "a one-shot stops emitting after its duration";
  Run(0.1);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  // No Stop was called: a one-shot leaves the playing state by itself once its last particle is
  // gone.
  EXPECT_FALSE(ps->isPlaying());
}

TEST_F(EmissionTest, LifetimeRangeSpreadsDeaths) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.startLifetime = {0.2f, 1.0f};
    p.bursts = {{0, 100}};
    p.looping = false;
  });
  // Lifetimes spread evenly over 0.2 to 1.0 s would leave about half of the 100 alive at 0.6 s;
  // the wide bounds allow for random draws.
  Run(0.6);
  EXPECT_GT(ps->particleCount(), 20);
  EXPECT_LT(ps->particleCount(), 80);
  // The limit is 0.58 rather than 0.6 to leave room for about a frame of rounding.
  for (int i = 0; i < ps->particleCount(); ++i) EXPECT_GT(ps->particle(i).lifetime, 0.58f) << "survivors live longest";
}

TEST_F(EmissionTest, StopKeepsLiveParticlesUntilTheyExpire) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.emissionRate = 100;
    p.startLifetime = 0.3f;
  });
  Run(0.5);
  ASSERT_GT(ps->particleCount(), 0);
  ps->Stop();
  EXPECT_TRUE(ps->IsAlive());
  EXPECT_FALSE(ps->isPlaying());
  const int before = ps->particleCount();
  rt.Frame(1.0 / 60);
  EXPECT_LE(ps->particleCount(), before) << "no more births";
  // Longer than the 0.3 s lifetime, so even a particle born just before Stop has expired.
  Run(0.35);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
}

TEST_F(EmissionTest, PlayAfterStopStartsANewCycle) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.duration = 1;
    p.bursts = {{0, 4}};
  });
  Run(0.5);
  ps->Stop();
  ps->Play();
  rt.Frame(1.0 / 60);
  // Four survivors of the first cycle plus four from the new cycle's burst at 0; Play after Stop
  // does not clear the pool.
  EXPECT_EQ(ps->particleCount(), 8);
  EXPECT_LT(ps->time(), 0.1f);
}

TEST_F(EmissionTest, EmitWorksWhileStoppedAndClearRemovesEverything) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.startSpeed = 1;
  });
  // No frame runs before the count is read, so Emit must create its particles within the call.
  ps->Emit(20);
  EXPECT_EQ(ps->particleCount(), 20);
  const Vec2 start = ps->particle(0).position;
  Run(0.5);
  EXPECT_NE(ps->particle(0).position, start) << "emitted particles move even when not playing";
  EXPECT_FALSE(ps->isPlaying());
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(EmissionTest, PauseAndTimeScaleZeroFreezeEverything) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.emissionRate = 50;
    p.startSpeed = 2;
  });
  Run(0.2);
  const int n = ps->particleCount();
  const Vec2 pos = ps->particle(0).position;
  rt.SetTimeScale(0);
  Run(0.5);
  EXPECT_EQ(ps->particleCount(), n);
  EXPECT_EQ(ps->particle(0).position, pos);
  // The clock runs again before Pause is called, so the second freeze can come only from the
  // pause.
  rt.SetTimeScale(1);
  ps->Pause();
  Run(0.5);
  EXPECT_EQ(ps->particleCount(), n);
  EXPECT_EQ(ps->particle(0).position, pos);
  ps->Play();
  Run(0.1);
  EXPECT_GT(ps->particleCount(), n);
}

TEST_F(EmissionTest, RestartAtAPointSkipsEarlierBursts) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.duration = 2;
    p.bursts = {{0, 1}, {0.5f, 10}, {1.5f, 100}};
  });
  ps->Restart();
  // No frame has run since Restart, so the burst at 0 is still pending, and the jump must drop it
  // along with the one at 0.5 s. Running on to 1.6 s then fires just the burst of 100.
  ps->SetTime(1.0f);
  Run(0.6);
  EXPECT_EQ(ps->particleCount(), 100);
  // Simulate also discards the 100 live particles; replaying 0 to 0.6 s passes two bursts, 1 + 10
  // = 11.
  ps->Simulate(0.6f);  // from the start, then paused
  EXPECT_EQ(ps->particleCount(), 11);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_NEAR(ps->time(), 0.6f, 1e-4);
}

TEST_F(EmissionTest, DisablingClearsAndPlayOnAwakeStartsAgain) {
  ParticleSystem* ps = System([](ParticleSystem& p) { p.bursts = {{0, 3}}; });
  Run(0.1);
  ps->gameObject().SetActive(false);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->IsAlive());
  ps->gameObject().SetActive(true);
  Run(0.1);
  // Exactly 3, not 6: the old particles are gone and the burst at 0 has fired afresh.
  EXPECT_EQ(ps->particleCount(), 3);
}

}  // namespace
}  // namespace nr::test
