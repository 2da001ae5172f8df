// Controller files: loading by name, and a clear one-line error for each kind of mistake.
#include <string>

#include "AnimTestKit.h"
#include "platform/core/ContentError.h"

namespace nr::test {
namespace {

using ControllerFileTest = AnimTest;

// Covers what a good file yields and what an unknown name yields: a null pointer rather than an
// exception, unlike a file that exists but is malformed.
TEST_F(ControllerFileTest, LoadsByNameFromTheAnimatorsFolder) {
  auto* c = rt.resources().Get<AnimatorController>("ninja");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->name, "ninja");
  EXPECT_EQ(c->states.size(), 3u);
  // The default state is kept as an index into the states, hence the cast before it is used as a
  // subscript.
  EXPECT_EQ(c->states[static_cast<size_t>(c->defaultState)].name, "Idle");
  const AnimationClip* run = c->ClipOf(c->FindState("Run"));
  // An assertion that ends the test is needed here, because the lines below dereference the clip.
  ASSERT_NE(run, nullptr);
  EXPECT_EQ(run->frames.size(), 3u);
  EXPECT_EQ(run->frames[1]->name, "ninja_run_1");
  EXPECT_FLOAT_EQ(run->length, 0.25f);
  EXPECT_FLOAT_EQ(c->ClipOf(c->FindState("Dash"))->length, 0.4f) << "an explicit length beyond the frames";
  EXPECT_EQ(rt.resources().Get<AnimatorController>("nobody"), nullptr);
  // A name containing path steps is treated like an unknown one and gives null, so names cannot be
  // used to walk through folders.
  EXPECT_EQ(rt.resources().Get<AnimatorController>("../anim/animators/ninja"), nullptr);
}

// Plays the loaded file from start to finish: a parameter default, a move driven by a float, then
// a trigger whose state ends by itself.
TEST_F(ControllerFileTest, LoadedControllerDrivesAnAnimator) {
  GameObject* go = scene->CreateObject("Ninja");
  auto* sr = go->AddComponent<SpriteRenderer>();
  // The animator must not wake before its controller is set, since waking is when it binds and
  // takes the parameter defaults checked below.
  scene->BeginBatch();
  auto* a = go->AddComponent<Animator>();
  a->controller = rt.resources().Get<AnimatorController>("ninja");
  scene->EndBatch();
  EXPECT_TRUE(a->GetBool("Grounded")) << "default from the file";
  a->SetFloat("HorizontalSpeed", 2);
  rt.RunFor(0.1);
  EXPECT_EQ(a->stateName(), "Run");
  EXPECT_EQ(sr->sprite->name, "ninja_run_1");
  a->SetTrigger("Dash");
  // Dash lasts 0.4 s, so 0.45 s runs past its end. HorizontalSpeed is still 2, which is why the
  // animator does not stay in Idle but moves on to Run.
  rt.RunFor(0.45);
  EXPECT_EQ(a->stateName(), "Run") << "Dash ran out and went back through Idle";
}

TEST_F(ControllerFileTest, MalformedFileInTheFolderThrowsContentError) {
  // The exception is caught by hand because its text matters too; FAIL is reached only if loading
  // returns normally.
  try {
    rt.resources().Get<AnimatorController>("broken");
    FAIL() << "expected a ContentError";
  } catch (const ContentError& e) {
    const std::string what = e.what();
    // The message must name the file, the state and the missing clip, so that an author can find
    // the mistake without a debugger.
    EXPECT_NE(what.find("broken.json: state \"Idle\": no clip named \"idle\""), std::string::npos) << what;
  }
}

struct BadFile {
  // Becomes the suffix of the test's name, so it must be unique in the table and use only letters,
  // digits and underscores, as GoogleTest requires.
  const char* name;
  const char* json;
  const char* problem;  // expected somewhere after "test.json: "
};

// Each row is a small controller with one mistake, and the rest is kept valid so that no other
// error is reported first. That is why rows about clips or parameters still carry a state A.
// Positions in messages count from 0, so "frame 1" is the second frame. Limits follow from the
// clip: two frames at 10 per second need 0.2 s, so a length of 0.1 is refused, and one such frame
// ends at 0.1 s, so an event at 0.5 lies outside. To cover a new check, add a row here.
const BadFile kBadFiles[] = {
    {"NotJson", R"({"states": [)", "not valid JSON"},
    {"NotAnObject", R"([1, 2])", "expected a JSON object"},
    {"UnknownTopKey", R"({"states": [{"name": "A"}], "stats": 1})", "the controller: unknown key \"stats\""},
    {"NoStates", R"({"parameters": {}})", "missing \"states\""},
    {"EmptyStates", R"({"states": []})", "needs at least one state"},
    {"StateWithoutName", R"({"states": [{"clip": "x"}]})", "state 0: missing \"name\""},
    {"DuplicateState", R"({"states": [{"name": "A"}, {"name": "A"}]})", "state \"A\": two states have this name"},
    {"ReservedStateName", R"({"states": [{"name": "Any State"}]})", "reserved"},
    {"UnknownClip", R"({"states": [{"name": "A", "clip": "run"}]})", "state \"A\": no clip named \"run\""},
    {"NegativeStateSpeed", R"({"states": [{"name": "A", "speed": -1}]})", "speed must not be negative"},
    {"UnknownDefaultState", R"({"states": [{"name": "A"}], "defaultState": "B"})", "\"defaultState\": no state named \"B\""},
    {"BadParameterType", R"({"parameters": {"P": "double"}, "states": [{"name": "A"}]})",
     "parameter \"P\": unknown type \"double\""},
    {"WrongDefaultKind", R"({"parameters": {"P": {"type": "bool", "default": 1}}, "states": [{"name": "A"}]})",
     "parameter \"P\" default: expected true or false"},
    {"FractionalIntDefault", R"({"parameters": {"P": {"type": "int", "default": 1.5}}, "states": [{"name": "A"}]})",
     "expected a whole number"},
    {"TriggerDefault", R"({"parameters": {"P": {"type": "trigger", "default": true}}, "states": [{"name": "A"}]})",
     "a trigger has no default"},
    {"ZeroFrameRate", R"({"clips": {"c": {"frames": ["a"], "frameRate": 0}}, "states": [{"name": "A"}]})",
     "clip \"c\": frameRate must be above 0"},
    {"FrameNotText", R"({"clips": {"c": {"frames": ["a", 3]}}, "states": [{"name": "A"}]})",
     "clip \"c\" frame 1: expected a text"},
    {"LengthShorterThanFrames", R"({"clips": {"c": {"frames": ["a", "b"], "frameRate": 10, "length": 0.1}}, "states": [{"name": "A"}]})",
     "is shorter than its frames"},
    {"EventOutsideClip", R"({"clips": {"c": {"frames": ["a"], "frameRate": 10, "events": [{"time": 0.5, "call": "Hit"}]}}, "states": [{"name": "A"}]})",
     "clip \"c\" event 0: time 0.5 lies outside the clip"},
    {"EventWithoutCall", R"({"clips": {"c": {"frames": ["a"], "events": [{"time": 0}]}}, "states": [{"name": "A"}]})",
     "missing \"call\""},
    {"EventWithTwoArguments", R"({"clips": {"c": {"frames": ["a"], "events": [{"time": 0, "call": "X", "int": 1, "string": "y"}]}}, "states": [{"name": "A"}]})",
     "at most one of"},
    {"EventTypo", R"({"clips": {"c": {"frames": ["a"], "events": [{"time": 0, "cal": "X"}]}}, "states": [{"name": "A"}]})",
     "unknown key \"cal\""},
    {"TrackKeyShape", R"({"clips": {"c": {"frames": ["a"], "tracks": [{"object": "S", "keys": [[0, 1]]}]}}, "states": [{"name": "A"}]})",
     "track 0 key 0: expected true or false"},
    {"TrackWithoutKeys", R"({"clips": {"c": {"frames": ["a"], "tracks": [{"object": "S"}]}}, "states": [{"name": "A"}]})",
     "missing \"keys\""},
    {"TransitionFromUnknownState", R"({"states": [{"name": "A"}], "transitions": [{"from": "X", "to": "A", "exitTime": 1}]})",
     "transition 0 (X -> A): no state named \"X\""},
    {"TransitionWithoutTo", R"({"states": [{"name": "A"}], "transitions": [{"from": "A"}]})", "missing \"to\""},
    {"TransitionThatAlwaysFires", R"({"states": [{"name": "A"}, {"name": "B"}], "transitions": [{"from": "A", "to": "B"}]})",
     "needs a condition or an exit time"},
    {"UnknownConditionParameter", R"({"states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["Speed", "Greater", 1]]}]})",
     "condition 0: no parameter named \"Speed\""},
    {"UnknownMode", R"({"parameters": {"P": "float"}, "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["P", "Bigger", 1]]}]})",
     "unknown mode \"Bigger\""},
    {"ModeForWrongKind", R"({"parameters": {"P": "float"}, "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["P", "Equals", 1]]}]})",
     "Equals compares an int, but \"P\" is float"},
    {"IfOnANumber", R"({"parameters": {"P": "int"}, "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["P", "If"]]}]})",
     "If tests a bool or trigger"},
    {"MissingThreshold", R"({"parameters": {"P": "float"}, "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "conditions": [["P", "Greater"]]}]})",
     "Greater needs a threshold"},
    {"SelfFlagOutsideAnyState", R"({"parameters": {"P": "bool"}, "states": [{"name": "A"}], "transitions": [{"from": "A", "to": "A", "canTransitionToSelf": true, "conditions": [["P", "If"]]}]})",
     "applies to Any-State transitions only"},
};

// Combines the fixture, which supplies Controller, with GoogleTest's parameter interface, which
// supplies GetParam.
class MalformedControllerTest : public AnimTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(MalformedControllerTest, ThrowsOneLineNamingFileAndProblem) {
  const BadFile& c = GetParam();
  try {
    // Controller parses under the file name "test.json". Parsing throws before anything is
    // appended to the fixture's list, so a failed case leaves no controller behind.
    Controller(c.json);
    FAIL() << "expected a ContentError";
  } catch (const ContentError& e) {
    const std::string what = e.what();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: the file name has to come first.
    EXPECT_EQ(what.rfind("test.json: ", 0), 0u) << what;
    // Only a part of the message is compared, so the wording around it may change without touching
    // the table.
    EXPECT_NE(what.find(c.problem), std::string::npos) << what;
    // Errors are meant to fit on one log line, so a parser message containing a line break would
    // fail here.
    EXPECT_EQ(what.find('\n'), std::string::npos) << what;
  }
}

// The generator replaces GoogleTest's numeric suffixes with the row names, so a failure shows
// which mistake went unreported.
INSTANTIATE_TEST_SUITE_P(Files, MalformedControllerTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ControllerFileTest, MissingSpriteAndMissingFileAreContentErrors) {
  // A sprite lookup that finds nothing, whatever the name.
  auto noSprites = [](const std::string&) -> Sprite* { return nullptr; };
  // State A does not use clip c, yet the missing sprite still throws: frames are resolved for
  // clips that no state plays.
  EXPECT_THROW(AnimatorControllerReader::Parse(R"({"clips": {"c": {"frames": ["ghost"]}}, "states": [{"name": "A"}]})",
                                               "x.json", noSprites),
               ContentError);
  try {
    AnimatorControllerReader::LoadFile("/nonexistent/dir/c.json", noSprites);
    FAIL();
  } catch (const ContentError& e) {
    // The whole text is compared here. A file that cannot be opened is reported with the path as
    // passed in, not shortened to its last part.
    EXPECT_STREQ(e.what(), "/nonexistent/dir/c.json: cannot open the file");
  }
}

}  // namespace
}  // namespace nr::test
