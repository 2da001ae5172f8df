#pragma once
// A runtime with physics installed and an empty scene, helpers that build bodies and level
// geometry, and a component that records the contact callbacks its object receives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/store/PrefStore.h"

namespace nr::test {

class ContactRecorder : public Component {
  NR_COMPONENT(ContactRecorder, Component)

 public:
  static void Reflect(TypeBuilder<ContactRecorder>&) {}

  struct Entry {
    std::string kind;   // "collision enter", "trigger stay", ...
    std::string other;  // name of the other collider's object
    std::string otherObject;  // Collision2D::gameObject: the other body's object (collisions)
    Vec2 normal{};      // first contact normal (collisions)
    int contacts = 0;
    long frame = 0;
  };
  std::vector<Entry> log;

  int Count(const std::string& kind) const {
    int n = 0;
    for (const auto& e : log) n += e.kind == kind;
    return n;
  }
  const Entry* Last(const std::string& kind) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->kind == kind) return &*it;
    return nullptr;
  }
  void Clear() { log.clear(); }

  void OnCollisionEnter2D(const Collision2D& c) override { Add("collision enter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Add("collision stay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Add("collision exit", c); }
  void OnTriggerEnter2D(Collider2D& o) override { AddTrigger("trigger enter", o); }
  void OnTriggerStay2D(Collider2D& o) override { AddTrigger("trigger stay", o); }
  void OnTriggerExit2D(Collider2D& o) override { AddTrigger("trigger exit", o); }

 private:
  void Add(const char* kind, const Collision2D& c) {
    log.push_back({kind, c.collider->gameObject().name(), c.gameObject->name(),
                   c.contactCount ? c.points[0].normal : Vec2{}, c.contactCount, runtime().time().frameCount});
  }
  void AddTrigger(const char* kind, Collider2D& o) {
    log.push_back({kind, o.gameObject().name(), "", {}, 0, runtime().time().frameCount});
  }
};

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() { Reset(PhysicsSettings()); }

  void Reset(const PhysicsSettings& settings) {
    scene = nullptr;
    rt.reset();
    rt = std::make_unique<Runtime>(prefs, 7);
    rt->SetQuietLog(true);
    InstallPhysics(*rt, settings);
    scene = &rt->CreateEmptyScene("PhysicsTest");
  }

  PhysicsWorld& world() { return PhysicsWorld::Of(*scene); }
  // One frame of 0.02 s runs exactly one fixed step.
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt->Frame(0.02);
  }
  int Errors() const { return static_cast<int>(rt->events().Count("error")); }

  GameObject* Object(const std::string& name, Vec2 position, int layer = 0, Transform* parent = nullptr) {
    GameObject* go = scene->CreateObject(name, parent);
    go->SetLayer(layer);
    if (parent) go->transform().SetLocalPosition(position);
    else go->transform().SetPosition(position);
    return go;
  }
  GameObject* StaticBox(const std::string& name, Vec2 center, Vec2 size, int layer = 0) {
    GameObject* go = Object(name, center, layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    return go;
  }
  GameObject* TriggerZone(const std::string& name, Vec2 center, Vec2 size) {
    GameObject* zone = StaticBox(name, center, size);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    zone->AddComponent<ContactRecorder>();
    return zone;
  }
  // A dynamic box with a recorder; the collider is added before the body, as content often does.
  GameObject* DynamicBox(const std::string& name, Vec2 center, Vec2 size, int layer = 0) {
    GameObject* go = Object(name, center, layer);
    go->AddComponent<BoxCollider2D>()->SetSize(size);
    go->AddComponent<Rigidbody2D>();
    go->AddComponent<ContactRecorder>();
    return go;
  }
  // A 1 x 1 dynamic box that ignores gravity.
  GameObject* FloatingBox(const std::string& name, Vec2 at, float mass) {
    GameObject* go = DynamicBox(name, at, {1, 1});
    Body(go).SetGravityScale(0);
    Body(go).SetMass(mass);
    return go;
  }
  // Level ground as the tile outliner makes it: one counter-clockwise loop around `tiles` tiles of
  // 1 m from x = 0, top at y = 0, one tile deep, with a vertex at every tile seam along the top.
  GameObject* TileFloor(const std::string& name, int tiles, int layer = 0) {
    std::vector<Vec2> loop{{0, -1}, {static_cast<float>(tiles), -1}};
    for (int x = tiles; x >= 0; --x) loop.push_back({static_cast<float>(x), 0});
    GameObject* go = Object(name, {0, 0}, layer);
    auto* edge = go->AddComponent<EdgeCollider2D>();
    edge->SetLoop(true);
    edge->SetPoints(loop);
    return go;
  }

  static Rigidbody2D& Body(GameObject* go) { return *go->GetComponent<Rigidbody2D>(); }
  static ContactRecorder& Log(GameObject* go) { return *go->GetComponent<ContactRecorder>(); }

  PrefStore prefs;
  std::unique_ptr<Runtime> rt;
  Scene* scene = nullptr;
};

}  // namespace nr::test
