// Where particles go and how they look: shapes, gravity, simulation space, drawing, determinism.
#include <cmath>

#include "FxTestKit.h"
#include "platform/render/DrawList.h"

namespace nr::test {
namespace {

using MotionTest = FxTest;

// Particle positions serve as the fingerprint for determinism: two separate runtimes with the same
// seed must produce equal lists. The shape, gravity, space and drawing tests turn playOnAwake off
// and call Emit, so the number of births is known and the particles or their quads can be checked
// one by one. Drawing is judged from the vertices and commands that Draw adds to a DrawList. The
// last test goes through the type's field table instead, writing live state out as JSON and
// reading settings in.
std::vector<Vec2> Positions(const ParticleSystem& ps) {
  std::vector<Vec2> out;
  for (int i = 0; i < ps.particleCount(); ++i) out.push_back(ps.particle(i).position);
  return out;
}

// Builds its own Runtime instead of using the fixture's, so two calls share no random state and
// the seed is the one thing that differs. The ranges for speed and lifetime and the circle shape
// give the seed something to vary.
std::vector<Vec2> RunOnce(uint64_t seed) {
  PrefStore prefs;
  Runtime rt(prefs, seed);
  InstallParticles(rt);
  Scene& s = rt.CreateEmptyScene();
  GameObject* go = s.CreateObject("Fx");
  s.BeginBatch();
  auto* ps = go->AddComponent<ParticleSystem>();
  ps->startSpeed = {1, 3};
  ps->startLifetime = {0.5f, 2};
  ps->shape.type = ParticleShapeType::Circle;
  ps->emissionRate = 40;
  ps->bursts = {{0, 10}};
  s.EndBatch();
  rt.RunFor(1.0);
  // The positions are copied out by value because the system goes away with the local runtime on
  // return.
  return Positions(*ps);
}

TEST_F(MotionTest, SameSeedGivesTheSameParticles) {
  const std::vector<Vec2> a = RunOnce(42), b = RunOnce(42), c = RunOnce(43);
  // Two empty lists would compare equal, so the test first makes sure there are enough particles
  // for the comparison to mean something.
  ASSERT_GT(a.size(), 20u);
  // Compared without tolerance, and in pool order, so a change in the order of random draws or of
  // removal between equal runs would show.
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(MotionTest, ShapesPlaceAndAimBirths) {
  const struct {
    const char* name;
    // The initialisers below give type, angle in degrees, radius and box size, in that order.
    ParticleShape shape;
    std::function<void(const Particle&)> check;
  } cases[] = {
      {"narrow cone", {ParticleShapeType::Cone, 0, 0, {}},
       [](const Particle& p) {
         // Zero angle and zero radius leave nothing to chance: each birth sits at the origin and
         // heads straight up at speed 2.
         EXPECT_EQ(p.position, Vec2(0, 0));
         EXPECT_NEAR(p.velocity.x, 0, 1e-5);
         EXPECT_NEAR(p.velocity.y, 2, 1e-5);
       }},
      {"wide cone", {ParticleShapeType::Cone, 30, 0.5f, {}},
       [](const Particle& p) {
         EXPECT_LE(std::fabs(p.position.x), 0.5f);
         EXPECT_EQ(p.position.y, 0.0f);
         // A velocity of length 2 tilted by 30 degrees has y = 2 × cos 30° ≈ 1.73, and a smaller
         // tilt gives a larger y.
         EXPECT_GE(p.velocity.y, 2 * std::cos(30 * math::kDeg2Rad) - 1e-4f) << "within 30 degrees of up";
       }},
      {"circle", {ParticleShapeType::Circle, 0, 1.5f, {}},
       [](const Particle& p) {
         EXPECT_LE(p.position.Length(), 1.5f + 1e-5f);
         EXPECT_NEAR(p.velocity.Length(), 2, 1e-4);
         // Close to the centre the outward direction is too poorly defined to test.
         if (p.position.Length() > 0.01f) {
           EXPECT_GT(Vec2::Dot(p.position, p.velocity), 0) << "outward";
         }
       }},
      {"box", {ParticleShapeType::Box, 0, 0, {4, 1}},
       [](const Particle& p) {
         // The box size is the full extent, so a width of 4 reaches 2 to either side and a height
         // of 1 reaches 0.5.
         EXPECT_LE(std::fabs(p.position.x), 2.0f);
         EXPECT_LE(std::fabs(p.position.y), 0.5f);
         EXPECT_EQ(p.velocity, Vec2(0, 2));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem* ps = System([&](ParticleSystem& p) {
      p.playOnAwake = false;
      p.startSpeed = 2;
      p.shape = c.shape;
    }, c.name);
    ps->Emit(50);
    // No frame has run since Emit, so the checks see positions and velocities as they were at
    // birth.
    for (int i = 0; i < ps->particleCount(); ++i) c.check(ps->particle(i));
  }
}

TEST_F(MotionTest, GravityModifierPullsParticlesDown) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.startSpeed = 0;
    p.gravityModifier = 1;
  });
  ps->Emit(1);
  Run(1.0);
  EXPECT_NEAR(ps->particle(0).velocity.y, -9.81f, 0.2f);
  // The exact fall is ½ × 9.81 × 1² ≈ 4.9 units; motion summed frame by frame differs slightly,
  // hence the tolerance.
  EXPECT_NEAR(ps->particle(0).position.y, -0.5f * 9.81f, 0.25f);
}

TEST_F(MotionTest, WorldSpaceParticlesStayBehindLocalOnesFollow) {
  auto make = [&](ParticleSimulationSpace space, const char* name) {
    ParticleSystem* ps = System([&](ParticleSystem& p) {
      p.playOnAwake = false;
      p.startSpeed = 0;
      // Zero radius and zero speed put the particle exactly on the emitter, so its drawn centre
      // shows which transform was applied.
      p.shape.radius = 0;
      p.simulationSpace = space;
    }, name);
    ps->transform().SetPosition({5, 0, 0});
    ps->Emit(1);
    // Moved after the birth: the world particle must stay at x 5 while the local one is drawn at
    // (20, 3).
    ps->transform().SetPosition({20, 3, 0});
    return ps;
  };
  ParticleSystem* world = make(ParticleSimulationSpace::World, "World");
  ParticleSystem* local = make(ParticleSimulationSpace::Local, "Local");
  DrawList list;
  // Draw order fixes the layout read below: vertices 0 to 3 are the world quad, 4 to 7 the local
  // one.
  world->Draw(list);
  local->Draw(list);
  ASSERT_EQ(list.vertices().size(), 8u) << "one quad per particle";
  auto centre = [&](size_t first) {
    Vec2 c{};
    for (size_t i = first; i < first + 4; ++i) c += list.vertices()[i].position;
    return c * 0.25f;
  };
  EXPECT_NEAR(centre(0).x, 5, 1e-4);
  EXPECT_NEAR(centre(4).x, 20, 1e-4);
  EXPECT_NEAR(centre(4).y, 3, 1e-4);
}

TEST_F(MotionTest, DrawAppliesColourAndSizeOverLifetime) {
  ParticleSystem* ps = System([](ParticleSystem& p) {
    p.playOnAwake = false;
    p.startSpeed = 0;
    p.startLifetime = 1;
    p.startSize = 2;
    p.startColor = {1, 0.5f, 0, 1};
    p.colorOverLifetime.SetKeys({{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}});
    p.sizeOverLifetime = {1, 0};
  });
  ps->Emit(1);
  // Half the lifetime: alpha 1 × 0.5, width 2 × 0.5 = 1. One frame is about 0.017 of this life,
  // which the tolerances cover.
  Run(0.5);
  DrawList list;
  ps->Draw(list);
  ASSERT_EQ(list.vertices().size(), 4u);
  const DrawVertex& v = list.vertices()[0];
  EXPECT_NEAR(v.color.g, 0.5f, 1e-5);
  EXPECT_NEAR(v.color.a, 0.5f, 0.02f) << "half way through its life";
  // Relies on the quad's first two corners lying along its horizontal edge.
  const float width = list.vertices()[1].position.x - list.vertices()[0].position.x;
  EXPECT_NEAR(width, 1.0f, 0.04f) << "size 2 × half of the way from 1 to 0";
  ASSERT_FALSE(list.commands().empty());
  EXPECT_NE(list.commands()[0].texture, nullptr) << "without a sprite, particles are soft dots";
}

TEST_F(MotionTest, PlaybackIsDumpedAndFieldsReadFromContent) {
  ParticleSystem* ps = System([](ParticleSystem& p) { p.bursts = {{0, 3}}; });
  rt.Frame(1.0 / 60);
  const FieldInfo* playback = ps->GetType().FindField("playback");
  ASSERT_NE(playback, nullptr);
  const Json j = playback->write(*ps);
  EXPECT_EQ(j["particles"], 3);
  EXPECT_EQ(j["playing"], true);

  // Collects problems instead of failing, so the same context serves the good and the bad input;
  // the fields read here need no object or resource.
  struct Ctx : FieldReadContext {
    GameObject* ResolveObject(const std::string&) override { return nullptr; }
    Resource* ResolveResource(const std::type_info&, const std::string&) override { return nullptr; }
    void Problem(const std::string& m) override { problems.push_back(m); }
    std::vector<std::string> problems;
  } ctx;
  // The field name must exist, because the result of FindField is used unchecked.
  auto read = [&](const char* field, const char* json) { ps->GetType().FindField(field)->read(*ps, Json::parse(json), ctx); };
  read("startLifetime", "[0.5, 1.5]");
  read("startSize", "0.15");
  // A burst may be written as a [time, count] pair or as an object, and both forms may share one
  // list.
  read("bursts", R"([[0, 20], {"time": 0.5, "count": 4}])");
  read("shape", R"({"type": "circle", "radius": 0.3})");
  // The keys are given out of order on purpose; sorted, time 0 is pure red with no green.
  read("colorOverLifetime", R"([[1, "#ffffff00"], [0, "#ff0000"]])");
  read("simulationSpace", R"("world")");
  EXPECT_TRUE(ctx.problems.empty());
  EXPECT_EQ(ps->startLifetime, FloatRange(0.5f, 1.5f));
  EXPECT_EQ(ps->startSize, FloatRange(0.15f));
  ASSERT_EQ(ps->bursts.size(), 2u);
  EXPECT_EQ(ps->bursts[1].count, 4);
  EXPECT_EQ(ps->shape.type, ParticleShapeType::Circle);
  EXPECT_FLOAT_EQ(ps->shape.radius, 0.3f);
  EXPECT_FLOAT_EQ(ps->shape.angle, 25) << "unnamed shape keys keep their values";
  EXPECT_EQ(ps->colorOverLifetime.Evaluate(0).g, 0.0f) << "keys are sorted by time";
  EXPECT_EQ(ps->simulationSpace, ParticleSimulationSpace::World);

  // One problem is expected from each read: a negative count, an unknown shape, a number in place
  // of a space name, and an attempt to set playback, which can be written out but not read in.
  read("bursts", R"([[0, -3]])");
  read("shape", R"({"type": "star"})");
  read("simulationSpace", "2");
  read("playback", R"({"particles": 9})");
  EXPECT_EQ(ctx.problems.size(), 4u);
}

}  // namespace
}  // namespace nr::test
