// Sprite frames: rate, looping, holding the last frame, speeds and the game clock.
#include "AnimTestKit.h"

namespace nr::test {
namespace {

// Run loops four frames at 10 per second, so one pass lasts 0.4 s; Die lasts 0.2 s and stops.
// Sprint shares the run clip at double speed. Run is listed first and no default state is named,
// so the animator starts there.
constexpr const char* kClips = R"({
  "clips": { "run": { "frames": ["r0", "r1", "r2", "r3"], "frameRate": 10 },
             "die": { "frames": ["d0", "d1"], "frameRate": 10, "loop": false } },
  "states": [ { "name": "Run", "clip": "run" }, { "name": "Die", "clip": "die" },
              { "name": "Sprint", "clip": "run", "speed": 2 } ]
})";

using ClipTest = AnimTest;

// The times in the table are absolute, so each step runs only the difference from the previous
// one. At 0.55 s the 0.4 s loop has wrapped to 0.15 s, which is r1 again.
TEST_F(ClipTest, FramesAdvanceAtTheClipRateAndWrapWhenLooping) {
  Animated(kClips);
  EXPECT_EQ(Frame(), "r0") << "the first frame shows as soon as the animator binds";
  const struct {
    double at;
    const char* frame;
  } steps[] = {{0.05, "r0"}, {0.1, "r1"}, {0.25, "r2"}, {0.35, "r3"}, {0.4, "r0"}, {0.55, "r1"}};
  double now = 0;
  for (const auto& s : steps) {
    Run(s.at - now);
    now = s.at;
    EXPECT_EQ(Frame(), s.frame) << "at " << s.at << " s";
  }
}

TEST_F(ClipTest, NonLoopingClipHoldsItsLastFrame) {
  Animator* a = Animated(kClips);
  a->Play("Die");
  Run(1.0);
  EXPECT_EQ(Frame(), "d1");
  // One second over a 0.2 s clip gives 5, although the picture stays on d1.
  EXPECT_NEAR(a->normalizedTime(), 5.0, 1e-3) << "normalised time keeps counting past the end";
}

TEST_F(ClipTest, StateSpeedAndAnimatorSpeedMultiply) {
  Animator* a = Animated(kClips);
  a->Play("Sprint");
  a->speed = 0.5f;
  Run(0.2);  // 0.2 s × 2 × 0.5 = 0.2 s of clip
  EXPECT_EQ(Frame(), "r2");
  EXPECT_NEAR(a->stateTime(), 0.2, 1e-4);
}

// Half of the 0.4 s clip is 0.2 s, where r2 begins. No frame runs between Play and the checks, so
// Play itself must set the sprite.
TEST_F(ClipTest, PlayWithNormalizedTimeStartsPartWayIn) {
  Animator* a = Animated(kClips);
  a->Play("Run", 0.5f);
  EXPECT_EQ(Frame(), "r2");
  EXPECT_NEAR(a->normalizedTime(), 0.5, 1e-6);
}

TEST_F(ClipTest, TimeScaleZeroFreezesAnimation) {
  Animator* a = Animated(kClips);
  Run(0.15);
  const double t = a->stateTime();
  rt.SetTimeScale(0);
  Run(1.0);
  // Exact equality is intended: a zero time scale must add nothing at all, not merely very little.
  EXPECT_EQ(a->stateTime(), t);
  EXPECT_EQ(Frame(), "r1");
  rt.SetTimeScale(1);
  Run(0.1);
  EXPECT_EQ(Frame(), "r2");
}

// Hurt can be reached only through the bool, so finding Run and a false Hurt after enabling shows
// that state and parameters were both reset.
TEST_F(ClipTest, DisabledAnimatorFreezesAndStartsOverWhenEnabledAgain) {
  Animator* a = Animated(R"({
    "parameters": { "Hurt": "bool" },
    "clips": { "run": { "frames": ["r0", "r1", "r2", "r3"], "frameRate": 10 } },
    "states": [ { "name": "Run", "clip": "run" }, { "name": "Hurt", "clip": "run" } ],
    "transitions": [ { "from": "Run", "to": "Hurt", "conditions": [ ["Hurt", "If"] ] } ]
  })");
  a->SetBool("Hurt", true);
  Run(0.25);
  a->SetEnabled(false);
  Run(0.2);
  EXPECT_EQ(Frame(), "r2") << "the pose freezes";
  a->SetEnabled(true);
  EXPECT_EQ(a->stateName(), "Run");
  EXPECT_FALSE(a->GetBool("Hurt"));

  // Hurt was cleared by the restart, so it is set again and given 0.05 s to take the transition.
  // This time the whole object is switched off, and both state and parameter must survive.
  a->keepStateOnDisable = true;
  a->SetBool("Hurt", true);
  Run(0.05);
  a->gameObject().SetActive(false);
  a->gameObject().SetActive(true);
  EXPECT_EQ(a->stateName(), "Hurt");
  EXPECT_TRUE(a->GetBool("Hurt"));
}

TEST_F(ClipTest, AnimatorWithoutControllerOrRendererIsHarmless) {
  GameObject* go = scene->CreateObject("Bare");
  Animator* a = go->AddComponent<Animator>();
  Run(0.1);
  EXPECT_EQ(a->stateName(), "");
  a->SetBool("Anything", true);
  a->Play("Nowhere");
  EXPECT_EQ(rt.events().Count("error"), 1u) << "Play without a controller is reported";

  GameObject* g2 = scene->CreateObject("NoRenderer");
  // The batch holds back waking until the controller is assigned. State time must then advance
  // even with no renderer to show it.
  scene->BeginBatch();
  Animator* b = g2->AddComponent<Animator>();
  b->controller = Controller(kClips);
  scene->EndBatch();
  Run(0.2);
  EXPECT_NEAR(b->stateTime(), 0.2, 1e-4);
}

// There are two different mistakes, an unknown name and a bool setter on a float. Three rounds of
// both must still leave two log entries, not six.
TEST_F(ClipTest, ParameterMistakesAreLoggedOncePerName) {
  Animator* a = Animated(R"({
    "parameters": { "Speed": "float" },
    "clips": { "run": { "frames": ["r0"] } },
    "states": [ { "name": "Run", "clip": "run" } ]
  })");
  for (int i = 0; i < 3; ++i) {
    a->SetFloat("Sped", 1);
    a->SetBool("Speed", true);
  }
  EXPECT_EQ(rt.events().Count("log"), 2u);
  EXPECT_EQ(a->GetFloat("Speed"), 0.0f) << "the wrong kind of setter changes nothing";
}

// No frame runs here, so the trigger is still set when dumped. Lives shows its default of 3, and
// the controller appears under the name the fixture gave it.
TEST_F(ClipTest, StateAndParametersAppearInTheDump) {
  Animator* a = Animated(R"({
    "parameters": { "Speed": "float", "Lives": {"type": "int", "default": 3}, "Grounded": "bool", "Jump": "trigger" },
    "clips": { "run": { "frames": ["r0"] } },
    "states": [ { "name": "Run", "clip": "run" } ]
  })");
  a->SetFloat("Speed", 2.5f);
  a->SetTrigger("Jump");
  Json dump = Json::object();
  a->GetType().ForEachField([&](const FieldInfo& f) {
    if (f.dumped) dump[f.name] = f.write(*a);
  });
  EXPECT_EQ(dump["controller"], "test");
  EXPECT_EQ(dump["state"], "Run");
  EXPECT_EQ(dump["parameters"], Json::parse(R"({"Speed": 2.5, "Lives": 3, "Grounded": false, "Jump": true})"));
}

}  // namespace
}  // namespace nr::test
