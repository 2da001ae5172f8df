#pragma once
// The enemies on the flat test map: the hero settled on the ground with the level base's hub,
// camera and effects, and enemies built from their real prefabs wherever a test puts them.
#include <string>

#include "../life/LifeFixture.h"
#include "platform/core/SceneJson.h"

namespace nr::test {

class EnemyFixture : public LifeFixture {
 protected:
  void SetUp() override {
    Start();
    if (HasFatalFailure()) return;
    ground = Pos().y;
  }

  // A copy of content/prefabs/<prefab>.json with its origin at `at`; its Start runs next frame.
  GameObject* Spawn(const std::string& prefab, Vec2 at) {
    const Prefab* p = rt().resources().Get<Prefab>(prefab);
    EXPECT_TRUE(p) << prefab;
    if (!p) return nullptr;
    SceneJsonLoader loader(scene(), game.types(), rt().resources());
    GameObject* go = loader.InstantiatePrefab(*p);
    go->transform().SetPosition({at.x, at.y, 0});
    return go;
  }
  template <class T>
  T* SpawnAs(const std::string& prefab, Vec2 at) {
    GameObject* go = Spawn(prefab, at);
    return go ? go->GetComponent<T>() : nullptr;
  }
  // Keeps the hero's shield up (BVed) for the rest of the test.
  void Protect() { hero->tgbv = 1e9f; }
  bool Alive(const Ref<GameObject>& go) const { return go && go->activeInHierarchy(); }

  float ground = 0;  // the hero's y standing on the ground
};

}  // namespace nr::test
