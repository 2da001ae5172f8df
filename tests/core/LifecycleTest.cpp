/*
 * Checks when the engine calls a component's hooks and how long objects and references to them
 * live. Most tests build probes, change their state or run time forward, then compare the shared
 * log with an exact sequence. The later tests cover lookups and transforms, which need no frame to
 * take effect.
 */
#include "CoreFixture.h"

namespace nr::test {

using ::testing::ElementsAre;

TEST_F(CoreTest, HooksRunInEngineOrderWithinAFrame) {
  // The batch holds back Awake until the label and logFrames are set, so the first entries read
  // "a." and not "p.".
  scene().BeginBatch();
  Probe* p = MakeProbe("A", "a");
  p->logFrames = true;
  scene().EndBatch();
  EXPECT_THAT(CallLog(), ElementsAre("a.Awake", "a.OnEnable"));
  CallLog().clear();
  // The Frame() helper would not do: its 1/60 s is shorter than a step, so FixedUpdate might not
  // run in this frame.
  rt.Frame(0.02);  // exactly one fixed step
  EXPECT_THAT(CallLog(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
}

TEST_F(CoreTest, BatchWakesOnlyAfterEveryObjectExists) {
  scene().BeginBatch();
  Probe* a = MakeProbe("A", "a");
  Probe* b = MakeProbe("B", "b");
  a->buddy = b;
  EXPECT_TRUE(CallLog().empty());
  scene().EndBatch();
  // Waking goes object by object: A gets both its hooks before B gets its first. Both objects
  // exist by then, so an Awake could already use buddy.
  EXPECT_THAT(CallLog(), ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"));
}

TEST_F(CoreTest, InactiveObjectWakesOnFirstActivationAndTogglesEnable) {
  GameObject* parent = scene().CreateObject("Parent");
  parent->SetActive(false);
  // The child is active itself, but its parent is not, and that alone keeps Awake from running
  // when the component is added.
  Probe* child = MakeProbe("Child", "c", &parent->transform());
  EXPECT_TRUE(CallLog().empty());
  EXPECT_FALSE(child->gameObject().activeInHierarchy());
  Frame();
  EXPECT_TRUE(CallLog().empty()) << "no Start for a sleeping object";

  parent->SetActive(true);
  Frame();
  // No frame runs after these two calls, so OnDisable and OnEnable come from SetActive directly.
  // Awake and Start are not repeated.
  parent->SetActive(false);
  parent->SetActive(true);
  EXPECT_THAT(CallLog(), ElementsAre("c.Awake", "c.OnEnable", "c.Start", "c.OnDisable", "c.OnEnable"));
}

TEST_F(CoreTest, DisabledComponentGetsNoStartUntilEnabled) {
  scene().BeginBatch();
  Probe* p = MakeProbe("A", "a");
  // Disabled before the batch ends, the component still gets Awake, because its object is active.
  // OnEnable and Start wait for SetEnabled(true).
  p->SetEnabled(false);
  scene().EndBatch();
  Frame();
  EXPECT_THAT(CallLog(), ElementsAre("a.Awake"));
  p->SetEnabled(true);
  Frame();
  EXPECT_THAT(CallLog(), ElementsAre("a.Awake", "a.OnEnable", "a.Start"));
}

TEST_F(CoreTest, DestroyDisablesNowFreesAtFrameEndAndNullsReferences) {
  Probe* parent = MakeProbe("P", "p");
  Probe* child = MakeProbe("C", "c", &parent->transform());
  Ref<Probe> ref = child;
  Ref<GameObject> objRef = &child->gameObject();
  Frame();
  CallLog().clear();

  // Destroying the parent takes the child with it, and both refs below point at the child.
  scene().Destroy(&parent->gameObject());
  EXPECT_TRUE(ref) << "still alive until the end of the frame";
  EXPECT_EQ(scene().FindAny("C"), nullptr) << "but no longer found";
  Frame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(objRef);
  // A dead Ref throws when it is used, so a stale reference becomes an exception and not a read of
  // freed memory.
  EXPECT_THROW((void)ref->label, NullReference);
  // Adding the two counts leaves the order of parent and child open.
  EXPECT_EQ(Count("p.OnDisable") + Count("c.OnDisable"), 2u);
  EXPECT_EQ(Count("p.OnDestroy") + Count("c.OnDestroy"), 2u);
}

TEST_F(CoreTest, DelayedDestroyWaitsOnGameTime) {
  Probe* p = MakeProbe("A", "a");
  Ref<Probe> ref = p;
  scene().Destroy(&p->gameObject(), 0.5f);
  // The delay of 0.5 s falls between the checks at 0.4 s and 0.6 s, far enough from both that
  // rounding to whole frames does not matter.
  rt.RunFor(0.4);
  EXPECT_TRUE(ref);
  rt.RunFor(0.2);
  EXPECT_FALSE(ref);
}

TEST_F(CoreTest, ADeadReferenceInAHandlerIsLoggedAndOthersStillRun) {
  Probe* a = MakeProbe("A", "a");
  Probe* b = MakeProbe("B", "b");
  a->target = scene().CreateObject("Doomed");
  scene().Destroy(a->target.get());
  Frame();
  GameObject* both = scene().CreateObject("Both");
  both->AddComponent<Probe>()->label = "x";
  both->AddComponent<Probe>()->label = "y";
  // The first probe gets the dead reference, while the second one's target was never set. Both
  // throw when used, and the count of two shows that the first failure did not stop the second
  // receiver.
  static_cast<Probe*>(both->components()[0].get())->target = a->target;  // dead
  both->SendMessage("UseTarget");
  EXPECT_EQ(rt.events().Count("error"), 2u) << "each receiver fails on its own";
  b->gameObject().SendMessage("Ping");
  EXPECT_EQ(Count("b.Ping"), 1u);
}

TEST_F(CoreTest, FindsByTagNameAndPathIncludingInactive) {
  GameObject* canvas = scene().CreateObject("Canvas");
  GameObject* pause = scene().CreateObject("Pause", &canvas->transform());
  GameObject* label = scene().CreateObject("Label", &pause->transform());
  label->SetTag("Title");
  // Switching off Pause also makes Label inactive in the hierarchy, which is what separates the
  // plain lookups from the "Any" ones below.
  pause->SetActive(false);

  EXPECT_EQ(scene().FindByPath("Canvas/Pause/Label"), label);
  EXPECT_EQ(scene().Find("Label"), nullptr) << "plain lookup sees active objects only";
  EXPECT_EQ(scene().FindAny("Label"), label);
  EXPECT_EQ(scene().FindWithTag("Title"), nullptr);
  EXPECT_EQ(scene().FindWithTagAny("Title"), label);
  EXPECT_EQ(label->Path(), "Canvas/Pause/Label");
  // FindChild takes a path relative to the object it is called on, while Path() starts at the
  // root.
  EXPECT_EQ(canvas->FindChild("Pause/Label"), label);
  EXPECT_EQ(scene().FindByPath("Canvas/Nope"), nullptr);
}

TEST_F(CoreTest, TransformsComposeThroughParents) {
  GameObject* parent = scene().CreateObject("P");
  GameObject* child = scene().CreateObject("C", &parent->transform());
  parent->transform().SetLocalPosition({10, 0, 0});
  parent->transform().SetLocalScale({-1, 1, 1});  // facing left
  child->transform().SetLocalPosition({2, 1, 0});
  // Scale is applied before the offset: 2 * -1 + 10 = 8 in x, and y stays 1.
  EXPECT_NEAR(child->transform().position().x, 8, 1e-5);
  EXPECT_NEAR(child->transform().position().y, 1, 1e-5);
  parent->transform().SetLocalRotation(90);
  // Scale comes first, then rotation, then position: (2, 1) becomes (-2, 1), a quarter turn
  // counterclockwise makes it (-1, -2), and adding (10, 0) gives (9, -2).
  EXPECT_NEAR(child->transform().position().x, 9, 1e-5);
  EXPECT_NEAR(child->transform().position().y, -2, 1e-5);

  child->transform().SetParent(nullptr);  // keeps its world position
  EXPECT_NEAR(child->transform().position().x, 9, 1e-5);
  EXPECT_NEAR(child->transform().position().y, -2, 1e-5);
  // Without a parent the child joins the scene's roots behind P, which holds index 0.
  EXPECT_EQ(child->rootIndex(), 1);
}

}  // namespace nr::test
