// Transitions: condition modes, triggers, Any-State priority and exit times.
#include <functional>

#include "AnimTestKit.h"

namespace nr::test {
namespace {

// States A and B, both looping one-frame clips; a single transition A -> B guarded by one condition.
std::string TwoStates(const std::string& parameter, const std::string& condition) {
  // Both arguments are pasted in as raw JSON, so a plain type must bring its own quotes, as in
  // "float" with the quotes included, while an object form such as one with a default goes in as
  // it is.
  return R"({
    "parameters": { "P": )" + parameter + R"( },
    "clips": { "a": { "frames": ["a0"] }, "b": { "frames": ["b0"] } },
    "states": [ { "name": "A", "clip": "a" }, { "name": "B", "clip": "b" } ],
    "transitions": [ { "from": "A", "to": "B", "conditions": [ )" + condition + R"( ] } ]
  })";
}

struct ConditionCase {
  const char* name;
  const char* parameter;
  const char* condition;
  // Changes the parameter after the animator has started; an empty function tests the default
  // value.
  std::function<void(Animator&)> set;
  bool moves;
};

class ConditionModeTest : public AnimTest, public ::testing::WithParamInterface<ConditionCase> {};

// One frame of 1/60 s must be enough for the move, and the sprite is checked as well, because the
// new state's picture has to appear in that same frame.
TEST_P(ConditionModeTest, TransitionFollowsTheCondition) {
  const ConditionCase& c = GetParam();
  Animator* a = Animated(TwoStates(c.parameter, c.condition));
  // Guards against a case whose condition moved the animator before the parameter was changed.
  ASSERT_EQ(a->stateName(), "A");
  c.set(*a);
  rt.Frame(1.0 / 60);
  EXPECT_EQ(a->stateName(), c.moves ? "B" : "A");
  EXPECT_EQ(Frame(), c.moves ? "b0" : "a0");
}

// Defaults are chosen so that the condition is false at first in the cases that should move. An
// unset float is 0, which already satisfies Less 0.5, so that case starts from 1. The strict cases
// set exactly the threshold; 0.5 has an exact float value, so rounding cannot blur the comparison.
// The last row writes the condition as an object instead of an array.
const ConditionCase kConditionCases[] = {
    {"FloatGreater", R"("float")", R"(["P", "Greater", 0.5])", [](Animator& a) { a.SetFloat("P", 0.6f); }, true},
    {"FloatGreaterIsStrict", R"("float")", R"(["P", "Greater", 0.5])", [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
    {"FloatLess", R"({"type": "float", "default": 1})", R"(["P", "Less", 0.5])", [](Animator& a) { a.SetFloat("P", 0.4f); }, true},
    {"FloatLessIsStrict", R"({"type": "float", "default": 1})", R"(["P", "Less", 0.5])", [](Animator& a) { a.SetFloat("P", 0.5f); }, false},
    {"IntGreater", R"("int")", R"(["P", "Greater", 2])", [](Animator& a) { a.SetInteger("P", 3); }, true},
    {"IntGreaterIsStrict", R"("int")", R"(["P", "Greater", 2])", [](Animator& a) { a.SetInteger("P", 2); }, false},
    {"IntLess", R"({"type": "int", "default": 5})", R"(["P", "Less", 2])", [](Animator& a) { a.SetInteger("P", 1); }, true},
    {"IntEquals", R"("int")", R"(["P", "Equals", 3])", [](Animator& a) { a.SetInteger("P", 3); }, true},
    {"IntEqualsOther", R"("int")", R"(["P", "Equals", 3])", [](Animator& a) { a.SetInteger("P", 4); }, false},
    {"IntNotEqual", R"({"type": "int", "default": 3})", R"(["P", "NotEqual", 3])", [](Animator& a) { a.SetInteger("P", 4); }, true},
    {"IntNotEqualSame", R"({"type": "int", "default": 3})", R"(["P", "NotEqual", 3])", [](Animator&) {}, false},
    {"BoolIf", R"("bool")", R"(["P", "If"])", [](Animator& a) { a.SetBool("P", true); }, true},
    {"BoolIfUnset", R"("bool")", R"(["P", "If"])", [](Animator&) {}, false},
    {"BoolIfNot", R"({"type": "bool", "default": true})", R"(["P", "IfNot"])", [](Animator& a) { a.SetBool("P", false); }, true},
    {"BoolIfNotSet", R"({"type": "bool", "default": true})", R"(["P", "IfNot"])", [](Animator&) {}, false},
    {"Trigger", R"("trigger")", R"(["P", "If"])", [](Animator& a) { a.SetTrigger("P"); }, true},
    {"TriggerReset", R"("trigger")", R"(["P", "If"])", [](Animator& a) { a.SetTrigger("P"); a.ResetTrigger("P"); }, false},
    {"ObjectForm", R"("float")", R"({"parameter": "P", "mode": "Greater", "threshold": 0.5})",
     [](Animator& a) { a.SetFloat("P", 1); }, true},
};
// Each row's name becomes the end of its test name, so names must stay unique and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Modes, ConditionModeTest, ::testing::ValuesIn(kConditionCases),
                         [](const auto& info) { return std::string(info.param.name); });

using TransitionTest = AnimTest;

// Grounded alone must not be enough; only when Speed reaches 2, above its threshold of 1, does the
// second frame make the move.
TEST_F(TransitionTest, AllConditionsMustHold) {
  Animator* a = Animated(R"({
    "parameters": { "Grounded": "bool", "Speed": "float" },
    "clips": { "a": { "frames": ["a0"] } },
    "states": [ { "name": "A", "clip": "a" }, { "name": "B", "clip": "a" } ],
    "transitions": [ { "from": "A", "to": "B", "conditions": [ ["Grounded", "If"], ["Speed", "Greater", 1] ] } ]
  })");
  a->SetBool("Grounded", true);
  rt.Frame(1.0 / 60);
  EXPECT_EQ(a->stateName(), "A");
  a->SetFloat("Speed", 2);
  rt.Frame(1.0 / 60);
  EXPECT_EQ(a->stateName(), "B");
}

// The way back from B uses the same trigger. If taking the first transition left Jump set, the
// animator would bounce between the states during the next 0.2 s.
TEST_F(TransitionTest, TriggerIsConsumedByTheTransitionThatUsesIt) {
  Animator* a = Animated(R"({
    "parameters": { "Jump": "trigger" },
    "clips": { "a": { "frames": ["a0"] } },
    "states": [ { "name": "A", "clip": "a" }, { "name": "B", "clip": "a" } ],
    "transitions": [ { "from": "A", "to": "B", "conditions": [ ["Jump", "If"] ] },
                     { "from": "B", "to": "A", "conditions": [ ["Jump", "If"] ] } ]
  })");
  a->SetTrigger("Jump");
  rt.Frame(1.0 / 60);
  EXPECT_EQ(a->stateName(), "B");
  EXPECT_FALSE(a->GetBool("Jump"));
  rt.RunFor(0.2);
  EXPECT_EQ(a->stateName(), "B") << "one trigger, one transition";
}

// The only way out of Idle does not look at Attack, so the trigger has to survive about twelve
// frames there. Setting Ready then allows two moves in a row, and only the second one uses the
// trigger up.
TEST_F(TransitionTest, UnusedTriggerStaysSetUntilATransitionTakesIt) {
  Animator* a = Animated(R"({
    "parameters": { "Attack": "trigger", "Ready": "bool" },
    "clips": { "a": { "frames": ["a0"] } },
    "states": [ { "name": "Idle", "clip": "a" }, { "name": "Ready", "clip": "a" }, { "name": "Attack", "clip": "a" } ],
    "transitions": [ { "from": "Idle", "to": "Ready", "conditions": [ ["Ready", "If"] ] },
                     { "from": "Ready", "to": "Attack", "conditions": [ ["Attack", "If"] ] } ]
  })");
  a->SetTrigger("Attack");
  rt.RunFor(0.2);
  EXPECT_TRUE(a->GetBool("Attack"));
  a->SetBool("Ready", true);
  rt.RunFor(0.05);
  EXPECT_EQ(a->stateName(), "Attack");
  EXPECT_FALSE(a->GetBool("Attack"));
}

// Not valid JSON as it stands: the word SELF must first be replaced by AnyState. Both transitions
// wait for the same bool, and the one to Run is listed first, so reaching Hurt shows that
// priority, not list order, decided.
constexpr const char* kAnyState = R"({
  "parameters": { "Hurt": "bool" },
  "clips": { "a": { "frames": ["a0", "a1"], "frameRate": 10 } },
  "states": [ { "name": "Idle", "clip": "a" }, { "name": "Run", "clip": "a" }, { "name": "Hurt", "clip": "a" } ],
  "transitions": [ { "from": "Idle", "to": "Run", "conditions": [ ["Hurt", "If"] ] },
                   { "from": "Any State", "to": "Hurt", "conditions": [ ["Hurt", "If"] ] SELF } ]
})";

std::string AnyState(bool toSelf) {
  std::string s = kAnyState;
  // Swaps the four-character marker for an extra member, with its leading comma, or for nothing.
  s.replace(s.find("SELF"), 4, toSelf ? R"(, "canTransitionToSelf": true)" : "");
  return s;
}

TEST_F(TransitionTest, AnyStateTransitionsComeFirst) {
  Animator* a = Animated(AnyState(false));
  a->SetBool("Hurt", true);
  rt.Frame(1.0 / 60);
  EXPECT_EQ(a->stateName(), "Hurt");
}

// Hurt is a bool, so unlike a trigger it stays true after the move and the Any-State condition
// holds on every later frame. Without the flag the state must play on undisturbed; with it, each
// frame starts the state afresh, so its time never builds up to the 0.05 s that three frames would
// give.
TEST_F(TransitionTest, AnyStateDoesNotReenterTheCurrentStateUnlessAllowed) {
  Animator* a = Animated(AnyState(false));
  a->SetBool("Hurt", true);
  rt.RunFor(0.5);
  EXPECT_EQ(a->stateName(), "Hurt");
  EXPECT_GT(a->stateTime(), 0.4) << "the state keeps playing";

  Animator* b = Animated(AnyState(true), "Other");
  b->SetBool("Hurt", true);
  rt.RunFor(0.5);
  EXPECT_EQ(b->stateName(), "Hurt");
  EXPECT_LT(b->stateTime(), 0.05) << "re-entered every frame";
}

// Exit times are fractions of a clip, and both clips last 0.4 s. Strike therefore leaves at 0.4 s,
// while Walk may leave at 0.2 s, 0.6 s and so on, and only while Go is set. Idle has no clip.
constexpr const char* kExitTime = R"({
  "parameters": { "Go": "bool" },
  "clips": { "strike": { "frames": ["s0", "s1", "s2", "s3"], "frameRate": 10, "loop": false },
             "walk": { "frames": ["w0", "w1", "w2", "w3"], "frameRate": 10 } },
  "states": [ { "name": "Strike", "clip": "strike" }, { "name": "Walk", "clip": "walk" }, { "name": "Idle" } ],
  "transitions": [ { "from": "Strike", "to": "Idle", "exitTime": 1 },
                   { "from": "Walk", "to": "Idle", "exitTime": 0.5, "conditions": [ ["Go", "If"] ] } ]
})";

TEST_F(TransitionTest, ExitTimeWaitsForTheClipAndCarriesTheRemainder) {
  Animator* a = Animated(kExitTime);
  rt.RunFor(0.35);
  EXPECT_EQ(a->stateName(), "Strike");
  EXPECT_EQ(Frame(), "s3");
  rt.RunFor(0.1);
  EXPECT_EQ(a->stateName(), "Idle");
  // The tolerance is far below one frame of 1/60 s, so a frame lost at the switch would fail this
  // check.
  EXPECT_NEAR(a->stateTime(), 0.45 - 0.4, 1e-3) << "the rest of the frame is spent in the new state";
}

// An exit point that passed while Go was false does not count later: setting Go at 0.3 s must not
// cause an immediate move. The state is still Walk at 0.55 s and has left by 0.65 s.
TEST_F(TransitionTest, ExitTimeBelowOneOnALoopWaitsForThatPointOfALaterLoop) {
  Animator* a = Animated(kExitTime);
  a->Play("Walk");
  rt.RunFor(0.3);  // past the halfway point (0.2) of the first loop
  a->SetBool("Go", true);
  rt.RunFor(0.25);  // 0.55: the next halfway point is 0.6
  EXPECT_EQ(a->stateName(), "Walk");
  rt.RunFor(0.1);
  EXPECT_EQ(a->stateName(), "Idle");
}

// The clip lasts 0.1 s, so the exits lie at 0.09 s and 0.03 s and a single 0.095 s frame passes
// both. Late is listed first on purpose: choosing by list order, or by the state at the end of the
// frame, would give the wrong answer.
TEST_F(TransitionTest, EarliestTransitionWithinAFrameWins) {
  // Both become possible during one long frame; the one whose exit point comes first is taken.
  Animator* a = Animated(R"({
    "clips": { "c": { "frames": ["c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9"], "frameRate": 100, "loop": false } },
    "states": [ { "name": "S", "clip": "c" }, { "name": "Late" }, { "name": "Early" } ],
    "transitions": [ { "from": "S", "to": "Late", "exitTime": 0.9 }, { "from": "S", "to": "Early", "exitTime": 0.3 } ]
  })");
  rt.Frame(0.095);
  EXPECT_EQ(a->stateName(), "Early");
}

}  // namespace
}  // namespace nr::test
