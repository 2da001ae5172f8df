// Particles that strike colliders: who hears it, the layer mask, and particles dying on impact.
#include <string>
#include <vector>

#include "FxTestKit.h"
#include "platform/physics/Physics.h"

namespace nr::test {
namespace {

// Sends a narrow stream of particles straight up at a box centred at y = 3 and records who is told
// about each strike. ParticleHits sits on both the box and the emitter and notes the name of the
// other side, so one component shows both directions. Target and Stream build into the scene that
// the fixture's pointer names, so a test that wants a fresh scene must move that pointer before
// calling them.
class ParticleHits : public Component {
  NR_COMPONENT(ParticleHits, Component)

 public:
  static void Reflect(TypeBuilder<ParticleHits>&) {}
  std::vector<std::string> struck;
  void OnParticleCollision(GameObject& other) override { struck.push_back(other.name()); }
};

class ParticleCollisionTest : public FxTest {
 protected:
  // The base class made its scene before physics was installed. A new one is created afterwards,
  // and the pointer is moved so that the helpers build there.
  ParticleCollisionTest() { InstallPhysics(rt, PhysicsSettings()); scene = &rt.CreateEmptyScene("Hits"); }

  // A box collider with a listener, `layer`, centred at `at`.
  GameObject* Target(const std::string& name, Vec2 at, int layer, bool trigger = false) {
    GameObject* go = scene->CreateObject(name);
    go->SetLayer(layer);
    go->transform().SetPosition({at.x, at.y, 0});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize({1, 1});
    box->SetIsTrigger(trigger);
    go->AddComponent<ParticleHits>();
    return go;
  }
  // A thin stream of particles flying up at 10 units/s from the origin.
  ParticleSystem* Stream(bool kill, int mask = -1) {
    return System([&](ParticleSystem& ps) {
      ps.startSpeed = 10;
      ps.startLifetime = 2;
      ps.emissionRate = 20;
      ps.shape.type = ParticleShapeType::Cone;
      // Angle and radius of 0 narrow the cone to a line, so each particle meets the box.
      ps.shape.angle = 0;
      ps.shape.radius = 0;
      ps.collision = true;
      // The default mask of -1 has all bits set and so takes in all layers.
      ps.collidesWith = mask;
      ps.killOnCollision = kill;
      ps.gameObject().AddComponent<ParticleHits>();
    });
  }
};

TEST_F(ParticleCollisionTest, BothSidesHearAStrikeAndTheParticleDies) {
  GameObject* wall = Target("Wall", {0, 3}, 0);
  ParticleSystem* ps = Stream(true);
  // The box's lower edge is at y = 2.5, reached after 0.25 s at 10 units/s, so a second leaves
  // time for many strikes.
  Run(1.0);
  const auto& mine = ps->GetComponent<ParticleHits>()->struck;
  const auto& theirs = wall->GetComponent<ParticleHits>()->struck;
  ASSERT_FALSE(mine.empty());
  EXPECT_EQ(mine.front(), "Wall");
  // Each strike is reported once to either side, so the two lists grow together.
  EXPECT_EQ(theirs.size(), mine.size());
  EXPECT_EQ(theirs.front(), "Fx");
  for (int i = 0; i < ps->particleCount(); ++i) EXPECT_LT(ps->particle(i).position.x, 3.0f);
}

TEST_F(ParticleCollisionTest, MaskAndSwitchChooseWhatIsStruck) {
  struct Case {
    const char* name;
    bool collision;
    int mask;
    bool trigger;
    bool expectHit;
  } cases[] = {
      {"off", false, -1, false, false},
      {"all layers", true, -1, false, true},
      {"trigger counts", true, -1, true, true},
      {"other layer only", true, LayerBit(3), false, false},
      {"its layer", true, LayerBit(8), false, true},
  };
  // The target is on layer 8: a mask of layer 3 misses it and a mask of layer 8 hits it. Being a
  // trigger does not exempt it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    scene = &rt.CreateEmptyScene(c.name);
    GameObject* target = Target("Target", {0, 3}, 8, c.trigger);
    ParticleSystem* ps = Stream(true, c.mask);
    // Stream turns collision on, so the case's own value has to be set after it and before the
    // run.
    ps->collision = c.collision;
    Run(0.6);
    EXPECT_EQ(!target->GetComponent<ParticleHits>()->struck.empty(), c.expectHit);
  }
}

TEST_F(ParticleCollisionTest, ParticlesThatSurviveAStrikeKeepReporting) {
  GameObject* wall = Target("Wall", {0, 3}, 0);
  ParticleSystem* ps = Stream(false);
  // About 20 particles are emitted in this second, so more than 20 strikes means that some
  // reported repeatedly.
  Run(1.0);
  bool inside = false;
  // Past the middle of the box, a particle has gone through its lower edge and lived on.
  for (int i = 0; i < ps->particleCount(); ++i) inside |= ps->particle(i).position.y > 3.0f;
  EXPECT_TRUE(inside);
  // A particle crossing the 1-unit box at 10 units/s is inside it for several frames.
  EXPECT_GT(wall->GetComponent<ParticleHits>()->struck.size(), 20u);
}

}  // namespace
}  // namespace nr::test
