// Finish gates: the message for the gate's kind goes to the hero's object once, with the gate, and
// the gate sound rings once; the portal gate's lightning, portal and thunder; the solid finish stone.
#include "LandmarkFixture.h"
#include "level/CongChao.h"
#include "level/ConPortal.h"
#include "level/Finish.h"
#include "level/MainEventsLog.h"
#include "platform/audio/AudioSource.h"

namespace nr::test {
namespace {

// The hero is moved onto a gate, and the effects are read from three places: the messages recorded
// on the hero's object, the sounds logged for the gate's audio source, and the kind that reaches
// the hub. Leaving and touching again must add nothing to the first two. The portal gate adds a
// delayed stage, so its test also watches the clock. The stone is reached by physical contact and
// tells the hub directly.
class FinishGateTest : public LandmarkFixture {};

TEST_F(FinishGateTest, EachKindSendsItsMessageOnceAndRingsOnce) {
  struct Case {
    kieucong kind;
    const char* message;
    // The number the hub is expected to hold for this kind after the message has passed through
    // the hero.
    int hubKind;
    bool showsPortal;
  };
  const Case cases[] = {{kieucong::baibth, "CongFinish", 0, false},
                        {kieucong::bai1, "CongBai1", 1, false},
                        {kieucong::portal, "CongPortal", 2, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A fresh level for each kind: a gate fires once per run.
    LoadSettled("../landmarks/landmarks.tmx");
    // The level was just reloaded, so the recorder is attached anew and the start of the sound log
    // moves forward; otherwise bells from earlier kinds would be counted.
    gateMessages = heroObject->AddComponent<GateMessages>();
    eventsFrom = rt().events().events().size();
    CongChao* gate = Landmark("Gate")->GetComponent<CongChao>();
    // Replaces the kind loaded from the map, and has to happen before the hero arrives because the
    // gate sends its message on touch.
    gate->kieu = c.kind;

    HeroAt(26);
    ASSERT_EQ(gateMessages->heard.size(), 1u);
    EXPECT_EQ(gateMessages->heard[0].message, c.message);
    EXPECT_EQ(gateMessages->heard[0].gate, Landmark("Gate"));
    EXPECT_TRUE(gate->sended);
    EXPECT_EQ(Landmark("Gate/Portal")->activeSelf(), c.showsPortal);
    EXPECT_EQ(Sounds("Landmarks/Gate/Audio"), std::vector<std::string>{"fx/gate_bell"});
    EXPECT_EQ(hero->MainEventsLog_script->kieucong, c.hubKind) << "the hero passes the kind on to the hub";

    // Stepping off to x 22 first makes the return a new touch, which the gate must ignore because
    // it has already sent.
    HeroAt(22);
    HeroAt(26);
    EXPECT_EQ(gateMessages->heard.size(), 1u) << "a second touch sends nothing";
    EXPECT_EQ(Sounds("Landmarks/Gate/Audio").size(), 1u) << "and plays no sound";
  }
}

TEST_F(FinishGateTest, TheKindComesFromTheMapProperty) {
  EXPECT_EQ(Landmark("Gate")->GetComponent<CongChao>()->kieu, kieucong::bai1);
  EXPECT_FALSE(Landmark("Gate/Portal")->activeSelf());
}

TEST_F(FinishGateTest, PortalGateStrikesAtOnceAndOpensTwoSecondsLaterWithTheThunderOnTheSameSource) {
  ConPortal* gate = Landmark("Portal")->GetComponent<ConPortal>();
  EXPECT_FALSE(Landmark("Portal/Samset")->activeSelf());
  EXPECT_FALSE(Landmark("Portal/Portal")->activeSelf());

  HeroAt(32, 1);
  const float touched = rt().Now();
  ASSERT_TRUE(gate->sended);
  EXPECT_TRUE(Landmark("Portal/Samset")->activeSelf()) << "the lightning shows at once";
  EXPECT_FALSE(Landmark("Portal/Portal")->activeSelf());
  ASSERT_EQ(gateMessages->heard.size(), 1u);
  EXPECT_EQ(gateMessages->heard[0].message, "CongPortal");
  EXPECT_EQ(gateMessages->heard[0].gate, Landmark("Portal"));
  EXPECT_EQ(Sounds("Landmarks/Portal/Audio"), std::vector<std::string>{"fx/gate_bell"});

  // Waits to just short of 2 s to show the portal still shut, then allows 0.2 s more, which pins
  // the opening to roughly 1.95 to 2.15 s after the touch.
  WaitUntil([&] { return rt().Now() >= touched + 1.95f; }, 3);
  EXPECT_FALSE(Landmark("Portal/Portal")->activeSelf());
  WaitUntil([&] { return Landmark("Portal/Portal")->activeSelf(); }, 0.2);
  EXPECT_TRUE(Landmark("Portal/Portal")->activeSelf()) << "the portal opens 2 s after the touch";
  EXPECT_EQ(Sounds("Landmarks/Portal/Audio"), (std::vector<std::string>{"fx/gate_bell", "fx/thunder"}));
  AudioSource* audio = Landmark("Portal/Audio")->GetComponent<AudioSource>();
  EXPECT_EQ(audio->clip, gate->samsetClip) << "the thunder replaced the bell on the same source";

  HeroAt(30);
  HeroAt(32);
  EXPECT_EQ(gateMessages->heard.size(), 1u);
  // Longer than the 2 s delay, so a second strike started by the new touch would have sounded by
  // now.
  Seconds(2.5);
  EXPECT_EQ(Sounds("Landmarks/Portal/Audio").size(), 2u) << "no second strike, no second thunder";
}

TEST_F(FinishGateTest, TheFinishStoneFinishesOnceAndFindsAMissingHub) {
  Finish* stone = Landmark("Stone")->GetComponent<Finish>();
  MainEventsLog* hub = hero->MainEventsLog_script.get();
  ASSERT_EQ(stone->mainEventLogScript.get(), hub) << "found by tag at start";
  // Drops the link found at start, so the stone has to look the hub up again when touched.
  stone->mainEventLogScript = nullptr;
  // Any value other than 0 would do; it makes the later 0 proof that the finish really set it.
  hub->kieucong = 7;

  HeroAt(58);
  // Placed beside the stone at the current height, the hero then gets up to 1 s of simulation to
  // make contact.
  Teleport({59.5f, Pos().y});
  WaitUntil([&] { return stone->tg; }, 1);
  ASSERT_TRUE(stone->tg) << "the hero walked into the stone";
  EXPECT_EQ(stone->mainEventLogScript.get(), hub);
  EXPECT_EQ(hub->kieucong, 0) << "the hub runs the ordinary finish";
  EXPECT_TRUE(hub->IsInvoking("FinishBusiness"));
}

}  // namespace
}  // namespace nr::test
