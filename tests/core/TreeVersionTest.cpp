// A root object's tree version changes with the structure of its own tree only, so that a cache of
// one tree (the UI's flattened canvases) survives changes elsewhere in the scene.
#include <functional>

#include "CoreFixture.h"

namespace nr::test {
namespace {

TEST_F(CoreTest, TreeVersionFollowsOnlyTheTreeThatChanged) {
  GameObject* a = scene().CreateObject("A");
  GameObject* a1 = scene().CreateObject("A1", &a->transform());
  GameObject* b = scene().CreateObject("B");
  Frame();
  EXPECT_NE(Scene::TreeVersion(*a), Scene::TreeVersion(*b));

  struct Step {
    const char* what;
    std::function<void()> change;
    bool aChanges, bChanges;
  };
  Probe* probe = nullptr;
  const Step steps[] = {
      {"a child made under A", [&] { scene().CreateObject("A2", &a1->transform()); }, true, false},
      {"a component added in A", [&] { probe = a1->AddComponent<Probe>(); }, true, false},
      {"a component destroyed in A", [&] { scene().Destroy(probe); Frame(); }, true, false},
      {"moves in B only", [&] { b->transform().SetPosition({3, 4, 0}); b->SetActive(false); }, false, false},
      {"A1 moved from A to B", [&] { a1->transform().SetParent(&b->transform()); }, true, true},
      {"an object in B destroyed", [&] { scene().Destroy(a1); Frame(); }, false, true},
  };
  for (const Step& s : steps) {
    const uint64_t va = Scene::TreeVersion(*a), vb = Scene::TreeVersion(*b);
    s.change();
    EXPECT_EQ(Scene::TreeVersion(*a) != va, s.aChanges) << s.what;
    EXPECT_EQ(Scene::TreeVersion(*b) != vb, s.bChanges) << s.what;
  }

  // A tree made later never takes a version an earlier one had.
  GameObject* c = scene().CreateObject("C");
  EXPECT_NE(Scene::TreeVersion(*c), Scene::TreeVersion(*a));
  EXPECT_NE(Scene::TreeVersion(*c), Scene::TreeVersion(*b));
}

}  // namespace
}  // namespace nr::test
