/*
 * Checks how JSON text becomes live objects, how a live object is copied, and how the random
 * source behaves at its limits. A load goes through a fresh loader that works on the fixture's
 * scene, type registry and resources, so types and prefabs must be added before the document that
 * names them. Content that breaks the rules must end in a ContentError, not in a partly accepted
 * scene that passes unnoticed.
 */
#include "CoreFixture.h"
#include "platform/core/ContentError.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"

namespace nr::test {

class SceneJsonTest : public CoreTest {
 protected:
  // The loader finds component types by name in this registry, and an unregistered name is refused
  // as unknown.
  SceneJsonTest() { types.Add<Probe>(); }
  // The scene is not emptied first, so a second Load in one test adds to what the first one built.
  void Load(const std::string& text) {
    SceneJsonLoader loader(scene(), types, rt.resources());
    loader.LoadDocument(Json::parse(text), "test.json");
  }
  // Stores the parsed JSON without building anything. A mistake in a prefab's content therefore
  // shows when an instance of it is loaded, not here.
  void AddPrefab(const std::string& name, const std::string& text) {
    auto p = std::make_unique<Prefab>();
    p->name = name;
    p->file = name + ".json";
    p->root = Json::parse(text);
    rt.resources().Add(typeid(Prefab), std::move(p));
  }
  TypeRegistry types;
};

TEST_F(SceneJsonTest, BuildsObjectsFieldsAndForwardReferencesBeforeWaking) {
  // Hero comes first but refers to Canvas/Pause, which is listed after it, so paths can be
  // resolved only once the objects exist. The same path gives target the object and buddy the
  // Probe on it, according to the type of the field.
  Load(R"({"objects": [
    {"name": "Hero", "tag": "Player", "layer": 8, "position": [1, 2],
     "components": [{"type": "Probe", "fields": {"label": "hero", "target": "Canvas/Pause", "buddy": "Canvas/Pause",
                                                 "numbers": [1, 2, 3]}}]},
    {"name": "Canvas", "children": [
      {"name": "Pause", "active": false, "components": [{"type": "Probe", "enabled": false, "fields": {"label": "pause"}}]}]}
  ]})");
  GameObject* hero = scene().FindByPath("Hero");
  ASSERT_TRUE(hero);
  auto* p = hero->GetComponent<Probe>();
  EXPECT_EQ(hero->tag(), "Player");
  EXPECT_EQ(hero->layer(), 8);
  // A position of two numbers leaves z at 0.
  EXPECT_EQ(hero->transform().position(), Vec3(1, 2, 0));
  EXPECT_EQ(p->target.get(), scene().FindByPath("Canvas/Pause"));
  EXPECT_EQ(p->buddy->label, "pause");
  EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
  // Fields were in place when Awake ran; the inactive one sleeps.
  EXPECT_EQ(CallLog(), (std::vector<std::string>{"hero.Awake", "hero.OnEnable"}));
}

TEST_F(SceneJsonTest, PrefabInstancesResolveTheirOwnPathsAndTakeOverrides) {
  // The path begins with the prefab's own root name. It must still resolve after an instance is
  // renamed to E1 or E2, and must lead to that instance's own Eye.
  AddPrefab("Enemy", R"({"name": "Enemy", "components": [{"type": "Probe", "fields": {"target": "Enemy/Eye"}}],
                         "children": [{"name": "Eye", "components": [{"type": "Probe", "fields": {"label": "eye"}}]}]})");
  // An override key is a component type on the instance's root, or a child path, a colon and the
  // type, as in "Eye:Probe".
  Load(R"({"objects": [
    {"prefab": "Enemy", "name": "E1", "position": [3, 0]},
    {"prefab": "Enemy", "name": "E2", "overrides": {"Probe": {"hits": 5}, "Eye:Probe": {"label": "eye2"}}}
  ]})");
  GameObject* e1 = scene().FindByPath("E1");
  GameObject* e2 = scene().FindByPath("E2");
  ASSERT_TRUE(e1 && e2);
  EXPECT_EQ(e1->GetComponent<Probe>()->target.get(), scene().FindByPath("E1/Eye"));
  EXPECT_EQ(e2->GetComponent<Probe>()->target.get(), scene().FindByPath("E2/Eye"));
  EXPECT_EQ(e2->GetComponent<Probe>()->hits, 5);
  EXPECT_EQ(scene().FindByPath("E2/Eye")->GetComponent<Probe>()->label, "eye2");
  EXPECT_EQ(e1->transform().position().x, 3);
}

TEST_F(SceneJsonTest, MalformedContentIsOneLineNamingTheFileAndTheProblem) {
  struct Case {
    const char* doc;
    const char* expect;
  };
  // Each row breaks one rule and gives a fragment that the message must contain, so the wording
  // around it can change freely.
  const Case cases[] = {
      {R"({"things": []})", "\"objects\""},
      {R"({"objects": [{"components": [{"type": "Nope"}]}]})", "unknown component type \"Nope\""},
      {R"({"objects": [{"components": [{"type": "Probe", "fields": {"speed": 1}}]}]})", "no field \"speed\""},
      {R"({"objects": [{"components": [{"type": "Probe", "fields": {"hits": "many"}}]}]})", "Probe.hits"},
      {R"({"objects": [{"components": [{"type": "Probe", "fields": {"target": "Missing/Thing"}}]}]})", "Missing/Thing"},
      {R"({"objects": [{"layer": 40}]})", "layer"},
      {R"({"objects": [{"position": [1]}]})", "position"},
      {R"({"objects": [{"prefab": "Ghost"}]})", "no prefab named \"Ghost\""},
  };
  for (const Case& c : cases) {
    try {
      Load(c.doc);
      // Reached when Load did not throw. ADD_FAILURE records the failure without leaving the loop,
      // so the remaining rows are still tried.
      ADD_FAILURE() << "accepted: " << c.doc;
    } catch (const ContentError& e) {
      std::string m = e.what();
      // Searching backwards from index 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(m.rfind("test.json: ", 0), 0u) << m;
      EXPECT_NE(m.find(c.expect), std::string::npos) << m;
      EXPECT_EQ(m.find('\n'), std::string::npos) << m;
    }
  }
}

// `levels` objects, each the only child of the one before.
std::string NestedChildren(int levels) {
  std::string text;
  for (int i = 0; i < levels; ++i) text += R"({"name": "n", "children": [)";
  // The innermost object is an extra one without a name, so the depth is levels + 1:
  // NestedChildren(1) gives {"name": "n", "children": [{}]}, two objects deep.
  text += "{}";
  for (int i = 0; i < levels; ++i) text += "]}";
  return text;
}

TEST_F(SceneJsonTest, ChildrenNestedBeyondTheLimitAreRefusedNamingTheFile) {
  // With the limit at 64, this makes 62 named objects and the inner one, 63 levels in all, which
  // is within it.
  Load(R"({"objects": [)" + NestedChildren(SceneJsonLoader::kMaxObjectDepth - 2) + "]}");
  EXPECT_TRUE(scene().FindAny("n"));
  // The first document is deep enough that recursion without a limit could exhaust the call stack.
  // The second is just past the limit: 64 named objects and the inner one make 65.
  for (const std::string& doc : {R"({"objects": [)" + NestedChildren(100000) + "]}",
                                 R"({"objects": [)" + NestedChildren(SceneJsonLoader::kMaxObjectDepth) + "]}"}) {
    try {
      Load(doc);
      ADD_FAILURE() << "a deeply nested file was accepted";
    } catch (const ContentError& e) {
      EXPECT_STREQ(e.what(), "test.json: objects nested more than 64 levels deep");
    }
  }
  // Through prefabs: each instance nests another level.
  AddPrefab("Deep", R"({"prefab": "Deep2"})");
  // Adding this prefab succeeds although it is too deep. The error comes from Load, when the
  // instance of Deep leads to Deep2 and its children are built.
  AddPrefab("Deep2", NestedChildren(SceneJsonLoader::kMaxObjectDepth));
  EXPECT_THROW(Load(R"({"objects": [{"prefab": "Deep"}]})"), ContentError);
}

TEST_F(CoreTest, InstantiateCopiesFieldsAndRemapsReferencesIntoTheCopy) {
  GameObject* outside = scene().CreateObject("Outside");
  Probe* root = MakeProbe("Template", "t");
  Probe* child = MakeProbe("Child", "c", &root->transform());
  root->target = &child->gameObject();
  root->buddy = child;
  // This reference leaves the template's tree, unlike the two set on the root, so copying must
  // treat it differently.
  child->target = outside;
  root->hits = 4;
  root->gameObject().SetLayer(9);
  root->gameObject().transform().SetLocalPosition({5, 5, 0});
  // Drops the template's own entries. The label is copied too, so without this the hooks of the
  // copy could not be told from those of the original.
  CallLog().clear();

  GameObject* copy = scene().Instantiate(root->gameObject(), Vec3(1, 2, 0), 0);
  auto* cp = copy->GetComponent<Probe>();
  GameObject* copyChild = copy->FindChild("Child");
  ASSERT_TRUE(copyChild);
  EXPECT_EQ(cp->hits, 4);
  EXPECT_EQ(copy->layer(), 9);
  EXPECT_EQ(cp->target.get(), copyChild) << "inner references point into the copy";
  EXPECT_EQ(cp->buddy.get(), copyChild->GetComponent<Probe>());
  EXPECT_EQ(copyChild->GetComponent<Probe>()->target.get(), outside) << "outer references stay";
  // The position passed to Instantiate replaces the template's own (5, 5, 0).
  EXPECT_EQ(copy->transform().position(), Vec3(1, 2, 0));
  // The entries carry "t" and "c", so the fields were copied before the hooks ran, and the parent
  // wakes before its child.
  EXPECT_EQ(CallLog(), (std::vector<std::string>{"t.Awake", "t.OnEnable", "c.Awake", "c.OnEnable"}));
}

TEST(RandomTest, IntRangeExcludesTheUpperEndAndFloatRangeIncludesBoth) {
  Random r(42);
  int lo = 100, hi = -100;
  // The range holds 99 values, so 20000 draws give each about 200 hits, and missing 0 or 98 by
  // chance is practically impossible. The fixed seed makes the outcome repeatable as well.
  for (int i = 0; i < 20000; ++i) {
    int v = r.Range(0, 99);
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_EQ(lo, 0);
  EXPECT_EQ(hi, 98);
  // Equal ends leave nothing to choose from once the upper one is excluded, and the call must then
  // return the lower end.
  EXPECT_EQ(r.Range(5, 5), 5);
  for (int i = 0; i < 1000; ++i) {
    float f = r.Range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
  }
  // Two sources with the same seed must stay in step draw by draw, which is what makes a seeded
  // run repeatable.
  Random a(9), b(9);
  for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
}

}  // namespace nr::test
