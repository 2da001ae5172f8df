// The effect spawner: every request bursts its own particle system at the point asked for and
// plays its sound on the right player; pools, the silence after a critical hit, the gun smoke's
// side and the shield ring.
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "effects/EffectController.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Runtime.h"
#include "platform/fx/ParticleSystem.h"
#include "player/VongBaoVe.h"

namespace nr::test {
namespace {

using EC = EffectController;

// AliveSystems looks only at these names, so a new system has to be added here to be noticed when
// it plays uninvited. Each must be a child of the Effect object, where System looks it up.
const char* const kSystems[] = {"MauFiteu",      "MauXanh",     "DatDa",          "TienVang",
                                "DMparticle",    "TiaLua",      "ManhGo",         "ManhSu",
                                "KhoiTuyet",     "LightParticle", "HoiSinhParticle", "FiGParticle",
                                "AnMauParticle", "ManhThungGo", "BoomNoParticle", "BulletSmoke"};

struct Sound {
  std::string source, clip;
};

// Loads the spawner scene and tells apart the sounds and bursts of one request from those before
// it. Mark remembers the present end of the event log, Sounds reads from there on, and Settle
// first waits for old bursts to die and then marks. A test therefore settles or marks, makes its
// request, and looks at what was added.
class EffectControllerTest : public GameFixture {
 public:  // the case tables below reach the helpers through the fixture
  void SetUp() override { Load(); }

  // Separate from SetUp so that a test can start over with a fresh scene in the middle. Marking
  // comes last, which keeps sounds from the loading out of the counts.
  void Load() {
    LoadTestFile("effects/spawner.json");
    Frames(1);
    Mark();
  }

  // Looked up at each use and not kept, because Load puts a new scene in place of the one a stored
  // pointer would refer to.
  EC& fx() { return *Get<EC>("Effect"); }
  ParticleSystem& System(const std::string& name) { return *Get<ParticleSystem>("Effect/" + name); }
  AudioSource& Player(const std::string& path) { return *Get<AudioSource>(path); }

  // Sounds since the last Mark.
  void Mark() { mark_ = rt().events().events().size(); }
  // Reading does not move the mark, so a second call without a Mark between returns the earlier
  // sounds again.
  std::vector<Sound> Sounds() {
    std::vector<Sound> out;
    const auto& ev = game.runtime().events().events();
    for (size_t i = mark_; i < ev.size(); ++i)
      if (ev[i]["kind"] == "sound") out.push_back({ev[i]["source"], ev[i]["clip"]});
    return out;
  }

  // Lets every burst die out so that a new one stands alone.
  void Settle() {
    Seconds(2);
    Mark();
  }

  // The names come in the order of kSystems, which a comparison with a list of several would
  // depend on.
  std::vector<std::string> AliveSystems() {
    std::vector<std::string> alive;
    for (const char* s : kSystems)
      if (System(s).IsAlive()) alive.push_back(s);
    return alive;
  }

  // Every particle of `name` lies within `radius` of p.
  void ExpectBurstAt(const std::string& name, Vec2 p, float radius = 1.0f) {
    ParticleSystem& ps = System(name);
    // The position is compared exactly, since it is handed over and not computed; only the
    // particles are allowed a distance from it.
    const Vec3 at = ps.transform().position();
    EXPECT_EQ(at.x, p.x) << name;
    EXPECT_EQ(at.y, p.y) << name;
    EXPECT_EQ(at.z, 0.0f) << name << ": the depth of a 2D point is 0";
    // Fatal, because the loop below would pass without checking anything if there were no
    // particles.
    ASSERT_GT(ps.particleCount(), 0) << name;
    for (int i = 0; i < ps.particleCount(); ++i) {
      const Vec2 q = ps.particle(i).position;
      ASSERT_LT(std::hypot(q.x - p.x, q.y - p.y), radius) << name << " particle " << i;
    }
  }


 private:
  // An index into the runtime's event log: everything before it has been dealt with.
  size_t mark_ = 0;
};

// ---- each effect kind ----

TEST_F(EffectControllerTest, EachEffectKindBurstsItsOwnSystemAtThePointWithItsSound) {
  struct Case {
    void (EC::*op)(Vec2);
    const char* system;
    const char* source;      // null: no sound
    const char* clipPrefix;  // the clip, or the prefix of the pool's clips
  };
  const Case cases[] = {
      {&EC::ToeMau, "MauFiteu", "Effect", "fx/hit_flesh_"},
      {&EC::ToeMauXanh, "MauXanh", "Effect", "fx/splash_green_"},
      {&EC::ToeDat, "DatDa", "Effect", "fx/hit_stone_"},
      {&EC::ToeLua, "TiaLua", "Effect", "fx/hit_metal_"},
      {&EC::ToeGo, "ManhGo", "Effect", "fx/hit_wood_"},
      {&EC::ToeSu, "ManhSu", "Effect", "fx/shatter_"},
      {&EC::ToeTuyet, "KhoiTuyet", "Effect", "fx/snow_puff_"},
      {&EC::ToeThungGo, "ManhThungGo", "Effect/SoundThungGo", "fx/barrel_break"},
      {&EC::AnTien, "TienVang", "Effect", "fx/coin"},
      {&EC::AnDM, "DMparticle", "Effect/SoundDM", "fx/diamond"},
      {&EC::AnScroll, "LightParticle", "Effect/SoundDM", "fx/scroll"},
      {&EC::AnMau, "AnMauParticle", "Effect/SoundRieng", "fx/health"},
      {&EC::HoiSinh, "HoiSinhParticle", "Effect/SoundRieng", "fx/rebirth"},
      {&EC::BoomNo, "BoomNoParticle", "Effect/SoundRieng", "fx/explosion_0"},
      {&EC::SumonBat, "LightParticle", nullptr, nullptr},
  };
  // Raised by 3.5 before each use, giving -16.5, -13 and so on, so a burst left at the point of an
  // earlier case would be found out.
  float x = -20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    Settle();
    // Put far away and at depth 3 first, so the request itself must bring the system to the point
    // and set its depth to 0.
    System(c.system).transform().SetPosition({50, 50, 3});
    const Vec2 p{x += 3.5f, 1.25f};
    (fx().*c.op)(p);
    Frames(1);
    ExpectBurstAt(c.system, p);
    EXPECT_EQ(AliveSystems(), std::vector<std::string>{c.system}) << "no other effect plays";
    const std::vector<Sound> s = Sounds();
    if (!c.source) {
      EXPECT_TRUE(s.empty());
      continue;
    }
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].source, c.source);
    // A search backwards from position 0 can match only at the very start, so a result of 0 means
    // that the clip begins with the prefix.
    EXPECT_EQ(s[0].clip.rfind(c.clipPrefix, 0), 0u) << s[0].clip;
  }
}

TEST_F(EffectControllerTest, SoundOnlyOperationsPlayOnTheirPlayerAndShowNothing) {
  struct Case {
    const char* name;
    void (*op)(EC&);
    const char* source;  // null: no sound
    const char* clip;
  };
  // The operations take different arguments, so each is wrapped in a lambda; without captures
  // these convert to the plain function pointer in Case.
  const Case cases[] = {
      {"Crit", [](EC& e) { e.Crit(); }, "Effect", "fx/crit"},
      {"BoomXi", [](EC& e) { e.BoomXi(); }, "Effect/SoundRieng", "fx/bomb_fizzle"},
      {"EnterCP", [](EC& e) { e.EnterCP(); }, "Effect/SoundCP", "fx/checkpoint_gong"},
      {"DamBayGau", [](EC& e) { e.DamBayGau(); }, "Effect/SoundTrapGau", "fx/bear_trap"},
      {"DamBayLong", [](EC& e) { e.DamBayLong(); }, "Effect/SoundDM", "fx/cage_lock"},
      {"LongRoi", [](EC& e) { e.LongRoi(); }, "Effect/SoundTrapGau", "fx/cage_fall"},
      {"BV", [](EC& e) { e.BV(2); }, "Effect/SoundRieng", "fx/shield"},
      {"PlayerDie", [](EC& e) { e.PlayerDie(); }, nullptr, nullptr},
      {"FiG", [](EC& e) { e.FiG({1, 1}); }, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    c.op(fx());
    Frames(1);
    EXPECT_TRUE(AliveSystems().empty());
    const std::vector<Sound> s = Sounds();
    if (!c.source) {
      EXPECT_TRUE(s.empty());
      continue;
    }
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].source, c.source);
    EXPECT_EQ(s[0].clip, c.clip);
  }
  // Errors are counted over the whole test, so this one check covers all the cases above.
  EXPECT_EQ(rt().events().Count("error"), 0u);
}

TEST_F(EffectControllerTest, RequestsSpawnNothingAndANewSoundOnAPlayerReplacesItsOld) {
  // Taken before any request, to show that the effects reuse the systems and players already in
  // the scene instead of creating objects.
  const size_t objects = scene().objects().size();
  for (void (EC::*op)(Vec2) : {&EC::ToeMau, &EC::ToeLua, &EC::AnDM, &EC::BoomNo, &EC::ToeThungGo}) (fx().*op)({1, 2});
  fx().FireInTheGun({0, 0}, {1, 0});
  fx().DamBayLong();  // on the diamond's player
  Frames(3);
  EXPECT_EQ(scene().objects().size(), objects);

  AudioSource& dm = Player("Effect/SoundDM");
  // The diamond's sound was started on this player earlier in the loop, so finding the cage's clip
  // here shows that the later request replaced it.
  EXPECT_EQ(dm.clip, fx().LinhLongClip);
  EXPECT_TRUE(dm.isPlaying());
}

// ---- the random pools ----

TEST_F(EffectControllerTest, APoolDrawsEveryOneOfItsClipsIncludingTheLast) {
  // Three clips in 300 draws give about 100 each, so the limit of 60 leaves ample room for chance.
  // A draw that never reached the last clip would leave its count at 0. No frame is needed, as the
  // sounds are logged during the calls.
  for (int i = 0; i < 300; ++i) fx().ToeMau({0, 0});
  int count[3] = {};
  for (const Sound& s : Sounds()) {
    ASSERT_EQ(s.source, "Effect");
    ASSERT_EQ(s.clip.rfind("fx/hit_flesh_", 0), 0u) << s.clip;
    // The last character of the clip's name is its number in the pool, so fx/hit_flesh_2 adds to
    // count[2]. A pool of more than three clips would need a larger array.
    ++count[s.clip.back() - '0'];
  }
  for (int k = 0; k < 3; ++k) EXPECT_GT(count[k], 60) << "fx/hit_flesh_" << k;
  EXPECT_EQ(fx().AudioS.get(), Get<AudioSource>("Effect"));
}

TEST_F(EffectControllerTest, MissingSoundsLeaveTheParticlesAndMissingParticlesLeaveTheSound) {
  struct Case {
    const char* name;
    // Takes away one thing the effect needs. It gets the fixture, so it can reach the spawner as
    // well as the players.
    void (*unset)(EffectControllerTest&);
    void (EC::*op)(Vec2);
    const char* system;
    bool particles, sound;
  };
  const Case cases[] = {
      {"empty blood pool", [](EffectControllerTest& t) { t.fx().MauFiteuClips.clear(); }, &EC::ToeMau, "MauFiteu",
       true, false},
      {"empty coin pool", [](EffectControllerTest& t) { t.fx().TienVangClips.clear(); }, &EC::AnTien, "TienVang",
       true, false},
      {"unset diamond clip", [](EffectControllerTest& t) { t.fx().DMClip = nullptr; }, &EC::AnDM, "DMparticle", true,
       false},
      {"barrel player without a clip", [](EffectControllerTest& t) { t.Player("Effect/SoundThungGo").clip = nullptr; },
       &EC::ToeThungGo, "ManhThungGo", true, false},
      {"unset rebirth player", [](EffectControllerTest& t) { t.fx().audioSRieng = nullptr; }, &EC::HoiSinh,
       "HoiSinhParticle", true, false},
      {"unset spark system", [](EffectControllerTest& t) { t.fx().TiaLua = nullptr; }, &EC::ToeLua, "TiaLua", false,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case damages the spawner for good, so each one begins with a freshly loaded scene.
    Load();
    c.unset(*this);
    (fx().*c.op)({2, 3});
    Frames(1);
    EXPECT_EQ(System(c.system).particleCount() > 0, c.particles);
    EXPECT_EQ(Sounds().size(), c.sound ? 1u : 0u);
    // A missing clip, player or system is passed over quietly, without an error event.
    EXPECT_EQ(rt().events().Count("error"), 0u);
  }
}

// ---- the silence after a critical hit ----

TEST_F(EffectControllerTest, BloodIsSilentForATenthOfASecondAfterACriticalHit) {
  // The end of the silence equals the present time here, so the very first splash depends on that
  // moment counting as open.
  EXPECT_EQ(fx().timeToPlaySound, rt().Now()) << "open from the start";
  fx().ToeMau({0, 0});
  EXPECT_EQ(Sounds().size(), 1u) << "a splash at the very start has its sound";

  Settle();
  fx().Crit();
  EXPECT_FLOAT_EQ(fx().timeToPlaySound, rt().Now() + 0.1f);
  // The critical hit has a sound of its own, which must not be counted against the blood.
  Mark();
  fx().ToeMau({1, 0});
  fx().ToeMauXanh({2, 0});
  Frames(1);
  EXPECT_GT(System("MauFiteu").particleCount(), 0) << "the blood still shows";
  EXPECT_GT(System("MauXanh").particleCount(), 0);
  EXPECT_TRUE(Sounds().empty());

  fx().ToeDat({3, 0});
  ASSERT_EQ(Sounds().size(), 1u) << "only the blood splashes are silenced";
  EXPECT_EQ(Sounds()[0].clip.rfind("fx/hit_stone_", 0), 0u);

  // With the frame run above, about 0.067 s have passed since the hit. The 0.06 s further down
  // bring it to about 0.127 s, beyond the 0.1 s window.
  Seconds(0.05);
  Mark();
  fx().ToeMau({1, 0});
  EXPECT_TRUE(Sounds().empty()) << "still inside the window";

  Seconds(0.06);
  fx().ToeMau({1, 0});
  fx().ToeMauXanh({2, 0});
  // The two sounds are logged in the order of the calls, which the indexes below rely on.
  const std::vector<Sound> s = Sounds();
  ASSERT_EQ(s.size(), 2u) << "after 0.1 s the sound returns";
  EXPECT_EQ(s[0].clip.rfind("fx/hit_flesh_", 0), 0u);
  EXPECT_EQ(s[1].clip.rfind("fx/splash_green_", 0), 0u);
}

TEST_F(EffectControllerTest, TheSilenceEndsExactlyAtItsTimeAndComesEvenWithoutACritClip) {
  // Puts the end of the window at exactly this moment, so the comparison must include equality for
  // the splash to be heard.
  fx().timeToPlaySound = rt().Now();
  fx().ToeMau({0, 0});
  EXPECT_EQ(Sounds().size(), 1u) << "the window is over at its own end time";

  fx().CritClips.clear();
  Mark();
  fx().Crit();
  fx().ToeMau({0, 0});
  // Covers both calls: the hit has no clip left to play, and the blood is silenced all the same.
  EXPECT_TRUE(Sounds().empty());
  EXPECT_FLOAT_EQ(fx().timeToPlaySound, rt().Now() + 0.1f);
}

TEST_F(EffectControllerTest, ANewRequestCutsTheRunningBurstShortAndStartsOverThere) {
  fx().ToeMau({-5, 0});
  Frames(5);
  const int first = System("MauFiteu").particleCount();
  ASSERT_GT(first, 0);
  fx().ToeMau({5, 4});
  Frames(1);
  // The points are more than ten units apart and every particle must be within one unit of the new
  // one, so a single leftover of the old burst fails.
  ExpectBurstAt("MauFiteu", {5, 4});
  // Both bursts give the same number; had the old particles stayed, there would be more.
  EXPECT_EQ(System("MauFiteu").particleCount(), first) << "one fresh burst, nothing left of the old";
}

// ---- the gun smoke ----

TEST_F(EffectControllerTest, GunSmokeGoesLeftOnlyForTheExactLeftUnitVector) {
  struct Case {
    Vec2 dir;
    float x;
  };
  // The smoke appears 7 units to the side of x = 10, at 3 or at 17. The direction only selects the
  // side and is not scaled or rounded: (-2, 0) and (-0.999, 0) both go right. Negative zero
  // compares equal to zero, so (-1, -0.0) still goes left.
  const Case cases[] = {{{-1, 0}, 3},        {{1, 0}, 17},   {{0, 0}, 17},  {{-0.999f, 0}, 17},
                        {{-1, 0.001f}, 17}, {{-2, 0}, 17}, {{0, -1}, 17}, {{-1, -0.0f}, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dir (" << c.dir.x << ", " << c.dir.y << ")");
    Settle();
    fx().FireInTheGun({10, 3}, c.dir);
    Frames(1);
    ExpectBurstAt("BulletSmoke", {c.x, 3});
    EXPECT_TRUE(Sounds().empty());
  }
}

// ---- the shield ring ----

TEST_F(EffectControllerTest, TheRingShowsForItsTimeAndPlayerDieEndsItAtOnce) {
  VongBaoVe& ring = *Get<VongBaoVe>("Ring");
  fx().BV(3);
  // timeBV is the moment the ring ends, not the time it has left.
  EXPECT_FLOAT_EQ(ring.timeBV, rt().Now() + 3);
  Frames(2);
  EXPECT_EQ(ring.transform().position(), Find("Hero")->transform().position());
  EXPECT_TRUE(ring.particle->isPlaying());

  fx().PlayerDie();
  // The death only brings the end forward to now; the ring's place is checked two frames later,
  // once it has had time to react.
  EXPECT_EQ(ring.timeBV, rt().Now());
  Frames(2);
  EXPECT_EQ(ring.transform().position(), VongBaoVe::kParking);
  // Emission is what must stop; particles already released may still be fading.
  EXPECT_FALSE(ring.particle->isEmitting());
}

TEST_F(EffectControllerTest, PlayerDieWithoutARingShowingChangesNothingVisible) {
  VongBaoVe& ring = *Get<VongBaoVe>("Ring");
  // Lets the ring reach its parked state first, so the position taken below is the resting one.
  Frames(2);
  ASSERT_TRUE(ring.remove);
  const Vec3 parked = ring.transform().position();
  fx().PlayerDie();
  Frames(3);
  EXPECT_EQ(ring.transform().position(), parked);
  EXPECT_TRUE(ring.remove);
  EXPECT_FALSE(ring.particle->isPlaying());
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(EffectControllerTest, WithoutARingBVStillPlaysItsSoundAndPlayerDieIsHarmless) {
  fx().vongBaoVe = nullptr;
  fx().BV(3);
  fx().PlayerDie();
  Frames(2);
  // The one sound is the shield's, so it does not depend on the ring, and the death adds none.
  ASSERT_EQ(Sounds().size(), 1u);
  EXPECT_EQ(Sounds()[0].clip, "fx/shield");
  EXPECT_EQ(rt().events().Count("error"), 0u);
}

}  // namespace
}  // namespace nr::test
