// Clip events: each fires once per pass of the playhead, however the frames fall.
#include "AnimTestKit.h"

namespace nr::test {
namespace {

// A 0.4 s loop with events at its start, inside it and at its very end.
constexpr const char* kLoop = R"({
  "clips": { "loop": { "frames": ["l0", "l1", "l2", "l3"], "frameRate": 10,
                       "events": [ { "time": 0.35, "call": "Say", "string": "late" },
                                   { "time": 0, "call": "Hit" },
                                   { "time": 0.05, "call": "Step", "int": 1 },
                                   { "time": 0.4, "call": "Power", "float": 2.5 } ] } },
  "states": [ { "name": "Loop", "clip": "loop" } ]
})";

using EventTest = AnimTest;

// The clip lists its events out of order, but the log must follow their times. At 0.4 s the end
// event fires before the start event of the next loop, and 0.8 s lands exactly on a loop start,
// which adds the ninth entry, a third Hit.
TEST_F(EventTest, EventsFireInTimeOrderOncePerLoop) {
  Animated(kLoop);
  Run(0.8);
  const std::vector<std::string> expected = {"Hit", "Step:1", "Say:late", "Power:2.50",
                                             "Hit", "Step:1", "Say:late", "Power:2.50", "Hit"};
  EXPECT_EQ(recorder->log, expected);
}

TEST_F(EventTest, LongFramesFireEverySkippedEventOnce) {
  Animator* a = Animated(kLoop);
  a->speed = 5;  // 1/60 s frames become 1/12 s of clip; with 0.1 s frames, half a loop per frame
  rt.Frame(0.1);  // 0 .. 0.5: crosses the end of the first loop
  const std::vector<std::string> first = {"Hit", "Step:1", "Say:late", "Power:2.50", "Hit", "Step:1"};
  EXPECT_EQ(recorder->log, first);
  rt.Frame(0.1);  // 0.5 .. 1.0
  // This half second of clip passes 0.75, 0.8 and 0.85, so each of the four events gains exactly
  // one entry: the end event and the start event share 0.8.
  EXPECT_EQ(recorder->Count("Say:late"), 2);
  EXPECT_EQ(recorder->Count("Power:2.50"), 2);
  EXPECT_EQ(recorder->Count("Hit"), 3) << "the event at 0.8 (start of the third loop)";
  EXPECT_EQ(recorder->Count("Step:1"), 3);
}

TEST_F(EventTest, FrameRateDoesNotChangeWhichEventsFire) {
  // The same second of play in 1/60 s frames and in 0.1 s frames.
  Animator* fine = Animated(kLoop, "Fine");
  Run(1.0);
  // The log is copied because the next Animated call points recorder at the new object's
  // component.
  const std::vector<std::string> fineLog = recorder->log;
  fine->SetEnabled(false);
  Animated(kLoop, "Coarse");
  for (int i = 0; i < 10; ++i) rt.Frame(0.1);
  EXPECT_EQ(recorder->log, fineLog);
  // Two full loops give 8 events, and the third, begun at 0.8 s, adds Hit at 0.8 and Step at 0.85.
  EXPECT_EQ(fineLog.size(), 10u);
}

// The Step event sits exactly on the clip's end at 0.2 s and must still fire. The state then goes
// on for another 1.8 s without repeating either event.
TEST_F(EventTest, NonLoopingClipFiresEachEventOnceAndThenNothing) {
  Animated(R"({
    "clips": { "once": { "frames": ["o0", "o1"], "frameRate": 10, "loop": false,
                         "events": [ { "time": 0, "call": "Hit" }, { "time": 0.2, "call": "Step", "int": 9 } ] } },
    "states": [ { "name": "Once", "clip": "once" } ]
  })");
  Run(2.0);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"Hit", "Step:9"}));
}

// The recorder has no method of that name. A clip may therefore name a call that nobody handles
// without an error being raised.
TEST_F(EventTest, EventsWithoutReceiverAreIgnored) {
  Animated(R"({
    "clips": { "c": { "frames": ["c0"], "events": [ { "time": 0, "call": "NobodyListens" } ] } },
    "states": [ { "name": "S", "clip": "c" } ]
  })");
  Run(0.2);
  EXPECT_EQ(rt.events().Count("error"), 0u);
}

// GoB calls Play from inside the event at 0.1 s. Two frames reach 0.2 s, past the "stale" event at
// 0.12, so that entry would appear if the old clip's remaining events were still delivered. B's
// own start event must fire instead, and only once, as its clip lasts 1 s.
TEST_F(EventTest, HandlerThatSwitchesStateStopsTheRestOfTheOldClip) {
  Animator* a = Animated(R"({
    "clips": { "a": { "frames": ["a0"], "length": 0.5,
                      "events": [ { "time": 0.1, "call": "GoB" }, { "time": 0.12, "call": "Say", "string": "stale" } ] },
               "b": { "frames": ["b0"], "length": 1, "events": [ { "time": 0, "call": "Say", "string": "b" } ] } },
    "states": [ { "name": "A", "clip": "a" }, { "name": "B", "clip": "b" } ]
  })");
  rt.Frame(0.1);
  rt.Frame(0.1);
  EXPECT_EQ(a->stateName(), "B");
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"GoB", "Say:b"}));
}

// Each round leaves time to return: the attack takes 0.2 of the 0.3 s, and its exit leads back to
// Idle before the trigger is set again. Three entries therefore give three hits, even though the
// clip does not loop.
TEST_F(EventTest, EventAtTheStartOfAStateFiresOnEntry) {
  Animator* a = Animated(R"({
    "parameters": { "Attack": "trigger" },
    "clips": { "idle": { "frames": ["i0"] },
               "attack": { "frames": ["a0", "a1"], "frameRate": 10, "loop": false,
                           "events": [ { "time": 0, "call": "Hit" } ] } },
    "states": [ { "name": "Idle", "clip": "idle" }, { "name": "Attack", "clip": "attack" } ],
    "transitions": [ { "from": "Idle", "to": "Attack", "conditions": [ ["Attack", "If"] ] },
                     { "from": "Attack", "to": "Idle", "exitTime": 1 } ]
  })");
  for (int i = 0; i < 3; ++i) {
    a->SetTrigger("Attack");
    Run(0.3);
  }
  EXPECT_EQ(recorder->Count("Hit"), 3);
}

}  // namespace
}  // namespace nr::test
