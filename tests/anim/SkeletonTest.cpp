// The skeletal runtime: the pose at a time through the bone hierarchy, attachment keys and swaps,
// skins, the renderer on game time, and the loader's refusals.
#include <cmath>

#include "AnimTestKit.h"
#include "platform/anim/Skeleton.h"
#include "platform/anim/SkeletonData.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/ContentError.h"
#include "platform/render/DrawList.h"

namespace nr::test {
namespace {

// Poses a skeleton built from the "arm" data and compares bone transforms and shown sprites with
// values worked out by hand. Most tests drive a Skeleton directly through Apply, SetAttachment and
// SetSkin; one goes through SkeletonRenderer, where game time moves the animation and Draw emits
// the vertices. The last test feeds broken JSON to ParseSkeletonData and checks the error text.
// The helpers take slot and bone indices: slot 0 holds the sleeve and slot 1 the hand, while bone
// 1 is upper and bone 2 is lower.
class SkeletonTest : public AnimTest {
 protected:
  const SkeletonData& Arm() { return *rt.resources().Get<SkeletonData>("arm"); }
  static std::string Shown(const Skeleton& s, int slot) {
    const Attachment* a = s.slots()[static_cast<size_t>(slot)].attachment;
    return a ? a->sprite->name : "none";
  }
  // The translation part of the world matrix is where the bone's own origin lands, so rotation and
  // scale of that bone don't affect it.
  static Vec2 Origin(const Skeleton& s, int bone) {
    const Affine2& m = s.bones()[static_cast<size_t>(bone)].world;
    return {m.tx, m.ty};
  }
};

TEST_F(SkeletonTest, PoseAtATimeFollowsTheHierarchy) {
  // upper turns 0 -> 90 -> 0 over the second; lower slides out 0 -> 1 from 0.25 to 0.75 and holds.
  struct Case {
    float time;
    bool loop;
    float upperRotation;
    Vec2 lowerOrigin;  // upper sits at (1, 0); lower is 2 (+ its key) along upper's x
    const char* hand;
  } cases[] = {
      {0.0f, false, 0, {3, 0}, "arm/open"},
      {0.25f, false, 45, {1 + 2 * 0.7071f, 2 * 0.7071f}, "arm/open"},
      {0.5f, false, 90, {1, 2.5f}, "arm/fist"},
      {0.75f, false, 45, {1 + 3 * 0.7071f, 3 * 0.7071f}, "arm/fist"},
      {0.9f, false, 18, {1 + 3 * std::cos(0.31416f), 3 * std::sin(0.31416f)}, "none"},
      {1.5f, true, 90, {1, 2.5f}, "arm/fist"},     // wrapped to 0.5
      {3.0f, false, 0, {4, 0}, "none"},            // past the end: held at the last keys
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    // A fresh skeleton for each case, so no pose or attachment carries over from the time before.
    Skeleton s(Arm());
    s.Apply(*Arm().FindAnimation("wave"), c.time, c.loop);
    EXPECT_NEAR(s.bones()[1].rotation, c.upperRotation, 1e-3);
    // At 0.75 upper is back at 45 degrees and lower has slid to 2 + 1 = 3, which gives (1 + 3 *
    // 0.7071, 3 * 0.7071). At 0.9 upper has 0.1 of its 0.5 s return left, so 90 * 0.2 = 18
    // degrees, or 0.31416 radians.
    const Vec2 lower = Origin(s, 2);
    EXPECT_NEAR(lower.x, c.lowerOrigin.x, 1e-3);
    EXPECT_NEAR(lower.y, c.lowerOrigin.y, 1e-3);
    EXPECT_EQ(Shown(s, 1), c.hand);
  }
}

TEST_F(SkeletonTest, ScaleKeysStretchTheBoneAndItsChildren) {
  Skeleton s(Arm());
  s.Apply(*Arm().FindAnimation("wave"), 0.75f, false);
  const Affine2& m = s.bones()[2].world;
  // m.a is the x part of the bone's x axis, so it carries both length and turn: 2 * cos 45
  // degrees, about 1.414.
  EXPECT_NEAR(m.a, 2 * std::cos(0.7854f), 1e-3);  // scale 2 along the bone, turned 45 degrees
}

TEST_F(SkeletonTest, AttachmentSwapsAndSkins) {
  Skeleton s(Arm());
  EXPECT_EQ(Shown(s, 0), "arm/sleeve");
  EXPECT_TRUE(s.SetAttachment("hand", "fist"));
  EXPECT_EQ(Shown(s, 1), "arm/fist");
  EXPECT_FALSE(s.SetAttachment("hand", "claw"));  // only the gold skin has it
  EXPECT_FALSE(s.SetAttachment("foot", "fist"));
  // Neither refused call may disturb the slot, so it still shows the fist.
  EXPECT_EQ(Shown(s, 1), "arm/fist");
  // An empty name clears the slot and counts as success, unlike an unknown name.
  EXPECT_TRUE(s.SetAttachment("hand", ""));
  EXPECT_EQ(Shown(s, 1), "none");

  Skeleton g(Arm());
  ASSERT_TRUE(g.SetSkin("gold"));
  EXPECT_EQ(Shown(g, 1), "arm/gold_open");  // the same name in the new skin
  EXPECT_EQ(Shown(g, 0), "arm/sleeve");     // the default skin fills in
  EXPECT_TRUE(g.SetAttachment("hand", "claw"));
  EXPECT_FALSE(g.SetSkin("silver"));

  // A path has one to three parts: a bare name is looked up in the default skin, two parts are
  // skin and name, and three are skin, slot and name. A bare "claw" therefore finds nothing,
  // though "gold/claw" does.
  struct Path {
    const char* path;
    const char* sprite;
  } paths[] = {{"fist", "arm/fist"}, {"gold/claw", "arm/gold_claw"}, {"default/shoulder/sleeve", "arm/sleeve"},
               {"claw", nullptr}, {"silver/claw", nullptr}, {"gold/foot/claw", nullptr}};
  for (const Path& p : paths) {
    SCOPED_TRACE(p.path);
    // The hand slot serves paths that name no slot; "default/shoulder/sleeve" names its own and
    // resolves although hand is passed.
    const Attachment* a = Arm().FindAttachmentByPath(p.path, Arm().FindSlot("hand"));
    if (!p.sprite) {
      EXPECT_EQ(a, nullptr);
      continue;
    }
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->sprite->name, p.sprite);
  }
}

TEST_F(SkeletonTest, RendererPlaysOnGameTimeAndDrawsEachShownSlot) {
  GameObject* go = scene->CreateObject("Arm");
  go->transform().SetPosition({10, 0, 0});
  scene->BeginBatch();
  auto* r = go->AddComponent<SkeletonRenderer>();
  // Data and animation name are set inside the batch; the skeleton must exist once the batch ends,
  // before any frame has run.
  r->skeletonDataSource = rt.resources().Get<SkeletonData>("arm");
  r->animationName = "wave";
  scene->EndBatch();
  ASSERT_NE(r->skeleton(), nullptr);
  Run(0.5);
  // Upper turns 180 degrees a second here, so a single step of 1/60 s is 3 degrees; the tolerance
  // of 4 allows for being one such step off.
  EXPECT_NEAR(r->skeleton()->bones()[1].rotation, 90, 4);
  DrawList list;
  r->Draw(list);
  // Four vertices for each shown slot, so two slots give 8.
  EXPECT_EQ(list.vertices().size(), 8u);  // sleeve and fist
  rt.SetTimeScale(0);
  const float held = r->animationTime();
  Run(0.3);
  // Exact equality holds because a time scale of 0 must add nothing at all, not just very little.
  EXPECT_EQ(r->animationTime(), held);
  EXPECT_FALSE(r->SetAnimation("dance", true));
}

TEST_F(SkeletonTest, MalformedSkeletonsAreRefusedInOneLine) {
  struct Case {
    const char* json;
    const char* problem;
  } cases[] = {
      {"[]", "one JSON object"},
      {"{\"slots\": []}", "missing \"bones\""},
      {"{\"bones\": [{\"name\": \"a\", \"parent\": \"b\"}, {\"name\": \"b\"}], \"slots\": []}", "must come before it"},
      {"{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"z\"}]}", "no bone \"z\""},
      {"{\"bones\": [{\"name\": \"a\"}], \"slots\": [{\"name\": \"s\", \"bone\": \"a\", \"attachment\": \"x\"}]}",
       "which the default skin lacks"},
      {"{\"bones\": [{\"name\": \"a\", \"x\": \"1\"}], \"slots\": []}", "must be a number"},
      {"{\"bones\": [{\"name\": \"a\"}], \"slots\": [], \"animations\": {\"m\": {\"bones\": {\"a\": "
       "[{\"time\": 1}, {\"time\": 0.5}]}}}}",
       "time order"},
      {"{\"bones\": [{\"name\": \"a\"}], \"slots\": [], \"animations\": {\"m\": {\"slots\": {\"q\": []}}}}", "no slot"},
      {"{\"bones\": [", "not valid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ParseSkeletonData(c.json, "bad.json", nullptr);
      // Returning normally is the failure here. Only ContentError is caught below, so another
      // exception type would fail the test as well.
      ADD_FAILURE() << "accepted";
    } catch (const ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.problem), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos);
      // rfind with position 0 can match only at the start, which makes this a test for the file
      // name prefix.
      EXPECT_EQ(what.rfind("bad.json: ", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace nr::test
