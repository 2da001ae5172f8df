// Trigger callbacks: enter, stay and exit; exits when a collider leaves the world; callbacks that
// tear the scene apart while events are being delivered.
#include <functional>

#include "PhysicsFixture.h"

namespace nr::test {
namespace {

TEST_F(PhysicsTest, BodyPassingThroughTriggerGetsEnterStaysAndExitOnBothSides) {
  GameObject* zone = TriggerZone("Zone", {0, 0}, {2, 2});
  GameObject* box = DynamicBox("Box", {-3, 0}, {0.5f, 0.5f});
  Body(box).SetGravityScale(0);
  Body(box).SetVelocity({5, 0});
  Steps(60);

  for (GameObject* go : {zone, box}) {
    const ContactRecorder& log = Log(go);
    ASSERT_EQ(log.Count("trigger enter"), 1) << go->name();
    ASSERT_EQ(log.Count("trigger exit"), 1) << go->name();
    long enter = log.Last("trigger enter")->frame, exit = log.Last("trigger exit")->frame;
    // Overlapping while the box's centre is within 1.25 m of the zone's: 2.5 m at 5 m/s.
    EXPECT_NEAR(static_cast<double>(exit - enter), 25.0, 2.0) << go->name();
    EXPECT_EQ(log.Count("trigger stay"), exit - enter - 1) << go->name();
    EXPECT_EQ(log.Count("collision enter"), 0) << go->name();
  }
  EXPECT_EQ(Log(box).Last("trigger enter")->other, "Zone");
  EXPECT_EQ(Log(zone).Last("trigger enter")->other, "Box");
  EXPECT_FLOAT_EQ(Body(box).velocity().x, 5.0f);  // triggers do not push
}

// A body with a solid child and a trigger child (a hero's shin and his blade): what enters the
// blade is the blade's alone; what the solid shin walks into is heard by the body's object too.
TEST_F(PhysicsTest, ATriggerOnAChildKeepsItsEventsWhileASolidChildSharesThemWithTheBody) {
  GameObject* hero = Object("Hero", {0, 0});
  hero->AddComponent<Rigidbody2D>()->SetGravityScale(0);
  hero->AddComponent<ContactRecorder>();
  GameObject* shin = Object("Shin", {0, 0}, 0, &hero->transform());
  shin->AddComponent<BoxCollider2D>()->SetSize({0.5f, 0.5f});
  GameObject* blade = Object("Blade", {3, 0}, 0, &hero->transform());
  auto* edge = blade->AddComponent<BoxCollider2D>();
  edge->SetSize({0.5f, 0.5f});
  edge->SetIsTrigger(true);
  blade->AddComponent<ContactRecorder>();
  GameObject* target = TriggerZone("Target", {3, 0}, {0.5f, 0.5f});  // a trigger itself, under the blade
  GameObject* zone = TriggerZone("Zone", {0, 0}, {1, 1});  // around the shin
  Steps(2);
  EXPECT_EQ(Log(blade).Count("trigger enter"), 1);
  EXPECT_EQ(Log(blade).Last("trigger enter")->other, "Target");
  EXPECT_EQ(Log(target).Count("trigger enter"), 1);
  EXPECT_EQ(Log(target).Last("trigger enter")->other, "Blade");
  ASSERT_EQ(Log(hero).Count("trigger enter"), 1) << "the zone around his shin, not the blade's target";
  EXPECT_EQ(Log(hero).Last("trigger enter")->other, "Zone");
  EXPECT_EQ(Log(zone).Last("trigger enter")->other, "Shin");
}

struct RemovalCase {
  const char* name;
  std::function<void(Scene&, GameObject* zone, GameObject* box)> act;
  bool zoneHears;  // whether the zone's own object still receives the exit
  bool boxHears;
};

class TriggerRemovalTest : public PhysicsTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(TriggerRemovalTest, ContactEndsWithOneExitWhenAColliderLeaves) {
  const RemovalCase& c = GetParam();
  GameObject* zone = TriggerZone("Zone", {0, 0}, {2, 2});
  GameObject* box = DynamicBox("Box", {0, 0}, {0.5f, 0.5f});
  Body(box).SetGravityScale(0);
  Steps(5);
  ASSERT_EQ(Log(box).Count("trigger enter"), 1);
  ASSERT_EQ(Log(zone).Count("trigger enter"), 1);
  Ref<GameObject> zoneRef = zone, boxRef = box;
  ContactRecorder* zoneLog = &Log(zone);
  ContactRecorder* boxLog = &Log(box);
  zoneLog->Clear();
  boxLog->Clear();

  c.act(*scene, zone, box);
  // Receivers that still exist hear exactly one exit and no stays after it; destroyed objects
  // are freed at the end of the frame that delivers their exits.
  auto expectOneExitOnly = [&](const char* when) {
    if (zoneRef) {
      EXPECT_EQ(zoneLog->Count("trigger exit"), c.zoneHears ? 1 : 0) << when;
      EXPECT_EQ(zoneLog->Count("trigger stay"), 0) << when;
    }
    if (boxRef) {
      EXPECT_EQ(boxLog->Count("trigger exit"), c.boxHears ? 1 : 0) << when;
      EXPECT_EQ(boxLog->Count("trigger stay"), 0) << when;
    }
  };
  rt->Frame(0.01);  // a frame without a physics step still delivers the exit
  expectOneExitOnly("in the next frame");
  Steps(5);
  expectOneExitOnly("later");
  EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerRemovalTest,
    ::testing::Values(
        RemovalCase{"ZoneColliderDisabled", [](Scene&, GameObject* z, GameObject*) { z->GetComponent<BoxCollider2D>()->SetEnabled(false); }, true, true},
        RemovalCase{"BoxColliderDisabled", [](Scene&, GameObject*, GameObject* b) { b->GetComponent<BoxCollider2D>()->SetEnabled(false); }, true, true},
        RemovalCase{"ZoneDeactivated", [](Scene&, GameObject* z, GameObject*) { z->SetActive(false); }, false, true},
        RemovalCase{"BoxBodyDeactivated", [](Scene&, GameObject*, GameObject* b) { b->SetActive(false); }, true, false},
        RemovalCase{"ZoneDestroyed", [](Scene& s, GameObject* z, GameObject*) { s.Destroy(z); }, false, true},
        RemovalCase{"BoxDestroyed", [](Scene& s, GameObject*, GameObject* b) { s.Destroy(b); }, true, false},
        RemovalCase{"ColliderComponentDestroyed", [](Scene& s, GameObject* z, GameObject*) { s.Destroy(z->GetComponent<BoxCollider2D>()); }, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ReenabledTriggerReportsAFreshEnter) {
  GameObject* zone = TriggerZone("Zone", {0, 0}, {2, 2});
  GameObject* box = DynamicBox("Box", {0, 0}, {0.5f, 0.5f});
  Body(box).SetGravityScale(0);
  Steps(3);
  zone->GetComponent<BoxCollider2D>()->SetEnabled(false);
  Steps(3);
  zone->GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(3);
  EXPECT_EQ(Log(box).Count("trigger enter"), 2);
  EXPECT_EQ(Log(box).Count("trigger exit"), 1);
  EXPECT_GT(Log(box).Last("trigger stay")->frame, Log(box).Last("trigger enter")->frame);
}

// Destroys whatever enters it.
class Killer : public Component {
  NR_COMPONENT(Killer, Component)
 public:
  static void Reflect(TypeBuilder<Killer>&) {}
  int hits = 0;
  bool alsoSelf = false;
  void OnTriggerEnter2D(Collider2D& other) override {
    ++hits;
    scene().Destroy(&other.gameObject());
  }
  void OnCollisionEnter2D(const Collision2D& c) override {
    ++hits;
    scene().Destroy(c.gameObject);
    if (alsoSelf) scene().Destroy(&gameObject());
  }
};

// On a pebble's contact: switches the pebble off, moves itself to another layer, spawns a ball and
// toggles its own collider, all from inside the callback. A ball that lands has its collider
// switched off and drops through.
class Meddler : public Component {
  NR_COMPONENT(Meddler, Component)
 public:
  static void Reflect(TypeBuilder<Meddler>&) {}
  int spawned = 0;
  void OnCollisionEnter2D(const Collision2D& c) override {
    if (c.gameObject->name().rfind("Pebble", 0) != 0) {
      c.collider->SetEnabled(false);
      return;
    }
    c.gameObject->SetActive(false);
    gameObject().SetLayer(3);
    GameObject* go = scene().CreateObject("Spawned" + std::to_string(spawned++));
    go->transform().SetPosition(c.points[0].point + Vec2{0, 2});
    go->AddComponent<CircleCollider2D>();
    go->AddComponent<Rigidbody2D>();
    auto* own = GetComponent<Collider2D>();
    own->SetEnabled(false);
    own->SetEnabled(true);
  }
};

TEST_F(PhysicsTest, CallbacksThatDestroyOrRewireTheWorldMidDeliveryAreSafe) {
  // Boxes made before the pit have the lower ids, so their side of each contact hears it first:
  // each one destroys the pit while the other boxes' events are still queued.
  std::vector<Ref<GameObject>> boxes;
  for (int i = 0; i < 4; ++i) {
    GameObject* b = DynamicBox("Box" + std::to_string(i), {static_cast<float>(i) - 1.5f, 1.0f}, {0.5f, 0.5f});
    b->AddComponent<Killer>();
    boxes.push_back(b);
  }
  GameObject* pit = TriggerZone("Pit", {0, 0}, {6, 1});
  pit->AddComponent<Killer>();
  Ref<GameObject> pitRef = pit;

  // Solid contacts: a crusher that destroys what hits it and itself, and a meddler.
  GameObject* crusher = StaticBox("Crusher", {10, 0}, {4, 1});
  crusher->AddComponent<Killer>()->alsoSelf = true;
  Ref<GameObject> crusherRef = crusher;
  for (int i = 0; i < 3; ++i) DynamicBox("Rock" + std::to_string(i), {9.0f + static_cast<float>(i), 1.0f}, {0.5f, 0.5f});
  GameObject* meddler = StaticBox("Meddler", {20, 0}, {4, 1});
  meddler->AddComponent<Meddler>();
  for (int i = 0; i < 3; ++i) DynamicBox("Pebble" + std::to_string(i), {19.0f + static_cast<float>(i), 1.0f}, {0.5f, 0.5f});

  Steps(60);

  EXPECT_FALSE(pitRef);
  for (auto& b : boxes) {
    ASSERT_TRUE(b);
    const ContactRecorder& log = Log(b.get());
    EXPECT_EQ(log.Count("trigger enter"), 1) << b->name();
    EXPECT_EQ(log.Count("trigger exit"), 1) << b->name();
  }
  EXPECT_FALSE(crusherRef);
  EXPECT_EQ(scene->FindAny("Rock0"), nullptr);  // the first rock to land went with the crusher
  EXPECT_EQ(scene->FindAny("Meddler")->GetComponent<Meddler>()->spawned, 3);
  EXPECT_EQ(scene->FindAny("Meddler")->layer(), 3);
  GameObject* ball = scene->Find("Spawned0");
  ASSERT_NE(ball, nullptr);
  EXPECT_NE(ball->GetComponent<Rigidbody2D>()->box2dBody(), nullptr);
  EXPECT_FALSE(ball->GetComponent<CircleCollider2D>()->enabled());
  EXPECT_LT(ball->transform().position().y, 0.9f);  // below its resting height: it dropped through
  EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace nr::test
