// Physics components as content builds them: fields read before the objects wake, reflected
// live state, and identical runs.
#include "PhysicsFixture.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"

namespace nr::test {
namespace {

// Loads a small scene from JSON and checks that its components hold the field values before the
// first step, then steps it and compares where the bodies end up. Reflected fields are then read
// back through the type description. The second half builds one crowded scene twice and compares a
// text record of poses and callbacks, so dependence on addresses or leftover state shows as a
// difference.
TEST_F(PhysicsTest, FieldsFromASceneFileTakeEffectWhenTheObjectsWake) {
  TypeRegistry types;
  RegisterPhysicsTypes(types);
  SceneJsonLoader loader(*scene, types, rt->resources());
  loader.LoadDocument(Json::parse(R"({ "objects": [
    { "name": "Ground", "layer": 4, "components": [
        { "type": "EdgeCollider2D", "fields": { "loop": true, "friction": 0,
          "points": [[0, -1], [10, -1], [10, 0], [5, 0], [0, 0]] } } ] },
    { "name": "Lift", "position": [2, 3], "components": [
        { "type": "BoxCollider2D", "fields": { "size": [2, 0.5], "offset": [0, -0.25] } },
        { "type": "Rigidbody2D", "fields": { "bodyType": 1, "velocity": [0, 1] } } ] },
    { "name": "Crate", "position": [7, 2], "components": [
        { "type": "Rigidbody2D", "fields": { "mass": 3, "gravityScale": 2, "constraints": 4 } },
        { "type": "CircleCollider2D", "fields": { "radius": 0.25, "isTrigger": false } } ],
      "children": [ { "name": "Sensor", "components": [
        { "type": "CircleCollider2D", "fields": { "radius": 1, "isTrigger": true } } ] } ] }
  ] })"), "inline.json");

  GameObject* lift = scene->Find("Lift");
  GameObject* crate = scene->Find("Crate");
  auto* liftBody = lift->GetComponent<Rigidbody2D>();
  EXPECT_TRUE(liftBody->isKinematic());
  EXPECT_EQ(liftBody->velocity(), Vec2(0, 1));
  // The lift stands at y 3 and its box is 0.5 high with an offset of -0.25, so it spans 2.5 to
  // 3.0; a lost offset would give 2.75.
  Bounds2D b = lift->GetComponent<BoxCollider2D>()->bounds();
  EXPECT_NEAR(b.min.y, 2.5f, 1e-4f);
  EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
  auto* sensor = scene->Find("Crate/Sensor")->GetComponent<CircleCollider2D>();
  EXPECT_TRUE(sensor->isTrigger());
  // The sensor has no body of its own, so its collider must attach to the one on its parent.
  EXPECT_EQ(sensor->attachedRigidbody(), crate->GetComponent<Rigidbody2D>());

  // 50 frames of 0.02 s make one second, in which the lift climbs from 3 to 4.
  Steps(50);
  EXPECT_NEAR(lift->transform().position().y, 4.0f, 1e-3f);  // kinematic: no gravity
  EXPECT_NEAR(crate->transform().position().y, 0.25f, 0.03f);  // landed on the ground loop
  EXPECT_EQ(crate->transform().rotation(), 0.0f);              // constraints 4: rotation frozen
  EXPECT_EQ(Errors(), 0);

  // The live velocity is a reflected field, as the state dump writes it.
  const TypeInfo& t = Rigidbody2D::StaticType();
  auto* falling = Object("Falling", {20, 20})->AddComponent<Rigidbody2D>();
  Steps(25);
  Json v = t.FindField("velocity")->write(*falling);
  // 25 steps are half a second of free fall; at x 20 the body is past the ground, which ends at x
  // 10.
  EXPECT_NEAR(v[1].get<float>(), -9.81f * 0.5f, 1e-3f);
  EXPECT_EQ(t.FindField("constraints")->write(*crate->GetComponent<Rigidbody2D>()), 4);
  EXPECT_EQ(types.Find("PolygonCollider2D"), &PolygonCollider2D::StaticType());
}

class DeterminismTest : public PhysicsTest {
 protected:
  // Final poses and every contact callback of a busy scene, built afresh.
  std::string Run() {
    // Reset drops the old runtime first, so no object of the previous run reaches this one.
    Reset(PhysicsSettings());
    TileFloor("Floor", 30);
    std::vector<GameObject*> bodies;
    for (int i = 0; i < 12; ++i) {
      // Integer division gives two rows of six: i = 7 lands at x 5, y 3.5.
      float x = 3.0f + 2.0f * static_cast<float>(i % 6), y = 2.0f + 1.5f * static_cast<float>(i / 6);
      GameObject* go = DynamicBox("B" + std::to_string(i), {x, y}, {0.8f, 0.6f});
      Body(go).SetVelocity({static_cast<float>(i % 3) - 1, 0});
      Body(go).SetAngularVelocity(30.0f * static_cast<float>(i % 4));
      bodies.push_back(go);
    }
    TriggerZone("Zone", {8, 0.5f}, {4, 1});
    Steps(120);
    std::string s;
    char buf[64];
    for (GameObject* go : bodies) {
      Vec3 p = go->transform().position();
      // %a writes the exact binary value, so poses that differ in the last bit give different
      // text, which rounded decimals would hide.
      std::snprintf(buf, sizeof buf, "%a %a %a|", p.x, p.y, go->transform().rotation());
      s += buf;
      for (const auto& e : Log(go).log) s += e.kind + ":" + e.other + ":" + std::to_string(e.frame) + ",";
    }
    for (const auto& e : Log(scene->Find("Zone")).log) s += e.kind + ":" + e.other + ",";
    return s;
  }
};

TEST_F(DeterminismTest, IdenticalScenesPlayOutBitForBit) {
  std::string first = Run();
  std::vector<int> noise(1000, 7);  // shift later allocations to other addresses
  std::string second = Run();
  EXPECT_EQ(first, second);
  // Two empty logs would also compare equal, so this shows that the scene did produce callbacks.
  EXPECT_NE(first.find("trigger enter"), std::string::npos);
}

}  // namespace
}  // namespace nr::test
