// The per-hook lists and the type-descriptor lookups must call and find exactly what a scan over
// every component with the language's casts would: these cases are where a list or a descriptor
// could go wrong (joining or leaving in the middle of a pass, classes without their own type).
#include "CoreFixture.h"

namespace nr::test {

using ::testing::ElementsAre;

// Switches another object on or off from its own Update.
class Switcher : public Component {
  NR_COMPONENT(Switcher, Component)
 public:
  static void Reflect(TypeBuilder<Switcher>&) {}
  Ref<GameObject> target;
  bool on = true;
  bool spawn = false;
  void Update() override {
    CallLog().push_back("switch");
    if (GameObject* t = target.get()) t->SetActive(on);
    if (spawn) {
      spawn = false;
      auto* p = scene().CreateObject("Spawned")->AddComponent<Probe>();
      p->label = "spawned";
      p->logFrames = true;
    }
  }
};

// A behaviour that only reacts to messages: on no per-frame list at all.
class Quiet : public Component {
  NR_COMPONENT(Quiet, Component)
 public:
  static void Reflect(TypeBuilder<Quiet>&) {}
};

// Derives from a component type without declaring its own: its hooks must still run, and lookups
// by its base's type must find it.
class PlainProbe : public Probe {
 public:
  void Update() override { Note("PlainUpdate"); }
};

class HookListTest : public CoreTest {
 protected:
  std::vector<std::string> Updates() {
    std::vector<std::string> out;
    for (auto& e : CallLog())
      if (e.find("Update") != std::string::npos && e.find("Fixed") == std::string::npos &&
          e.find("Late") == std::string::npos)
        out.push_back(e);
      else if (e == "switch")
        out.push_back(e);
    return out;
  }
  Probe* Updating(const std::string& name, const std::string& label) {
    Probe* p = MakeProbe(name, label);
    p->logFrames = true;
    return p;
  }
};

TEST_F(HookListTest, ObjectsSwitchedInAPassRunInItWhenTheyComeLaterAndStopAtOnce) {
  Probe* a = Updating("A", "a");
  auto* sw = scene().CreateObject("Switch")->AddComponent<Switcher>();
  Updating("C", "c");
  Probe* d = Updating("D", "d");
  Frame();
  struct Case {
    Probe* target;
    bool on;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {d, false, {"a.Update", "switch", "c.Update"}},            // later, switched off: skipped
      {d, true, {"a.Update", "switch", "c.Update", "d.Update"}},  // later, back on: runs in this pass
      {a, false, {"a.Update", "switch", "c.Update", "d.Update"}},  // earlier: off from the next pass
      {a, true, {"switch", "c.Update", "d.Update"}},             // earlier, back on: waits a pass
  };
  for (const Case& k : cases) {
    sw->target = &k.target->gameObject();
    sw->on = k.on;
    CallLog().clear();
    Frame();
    EXPECT_EQ(Updates(), k.want) << k.target->label << (k.on ? " on" : " off");
  }
  CallLog().clear();
  sw->target = nullptr;
  Frame();
  EXPECT_THAT(Updates(), ElementsAre("a.Update", "switch", "c.Update", "d.Update"));
}

TEST_F(HookListTest, ComponentsAddedInAPassWaitForTheNextOne) {
  auto* sw = scene().CreateObject("Switch")->AddComponent<Switcher>();
  sw->spawn = true;
  Frame();
  EXPECT_THAT(Updates(), ElementsAre("switch"));
  CallLog().clear();
  Frame();
  EXPECT_THAT(Updates(), ElementsAre("switch", "spawned.Update"));
}

TEST_F(HookListTest, DisabledAndDestroyedComponentsLeaveTheirListsAndComeBack) {
  Probe* a = Updating("A", "a");
  Probe* b = Updating("B", "b");
  Frame();
  a->SetEnabled(false);
  CallLog().clear();
  Frame();
  EXPECT_THAT(Updates(), ElementsAre("b.Update"));
  a->SetEnabled(true);
  scene().Destroy(b);
  CallLog().clear();
  Frame();
  EXPECT_THAT(Updates(), ElementsAre("a.Update"));
  CallLog().clear();
  Frame();
  EXPECT_THAT(Updates(), ElementsAre("a.Update"));
}

TEST_F(HookListTest, AClassWithoutItsOwnTypeRunsItsHooksAndIsFoundByItsBase) {
  GameObject* go = scene().CreateObject("Plain");
  go->AddComponent<Quiet>();
  auto* plain = static_cast<PlainProbe*>(go->AddComponent(std::make_unique<PlainProbe>()));
  plain->label = "plain";
  Frame();
  EXPECT_EQ(Count("plain.PlainUpdate"), 1u);
  EXPECT_EQ(go->GetComponent<Probe>(), plain);
  EXPECT_EQ(go->GetComponent<PlainProbe>(), plain);
  EXPECT_EQ(go->GetComponent<Quiet>(), go->components()[0].get());
  EXPECT_EQ(go->GetComponent<Switcher>(), nullptr);
  EXPECT_EQ(go->GetComponent<Component>(), go->components()[0].get());
  EXPECT_EQ(Quiet::StaticType().hooks, 0u) << "no per-frame hook of its own";
  EXPECT_EQ(Probe::StaticType().hooks & (kHookFixedUpdate | kHookUpdate | kHookLateUpdate),
            kHookFixedUpdate | kHookUpdate | kHookLateUpdate);
  EXPECT_EQ(Probe::StaticType().hooks & kHookCollisionStay, 0u);
}

}  // namespace nr::test
