/*
 * Checks how a message sent by name finds its receivers, how its argument is converted, and what
 * happens when either fails. Failures do not reach the sender as exceptions: they appear as a
 * false result, an "error" event, or both. Effects are read back from the probe's fields or the
 * shared log.
 */
#include "CoreFixture.h"
#include "platform/core/Value.h"

namespace nr::test {

TEST_F(CoreTest, MessagesReachEveryReceiverIncludingDisabledComponents) {
  GameObject* go = scene().CreateObject("A");
  auto* p1 = go->AddComponent<Probe>();
  auto* p2 = go->AddComponent<Probe>();
  // Disabling a component does not stop messages to it; an inactive object, as in the next test,
  // does.
  p2->SetEnabled(false);
  EXPECT_TRUE(go->SendMessage("Hit", 3));
  EXPECT_EQ(p1->hits, 3);
  EXPECT_EQ(p2->hits, 3);
}

TEST_F(CoreTest, MessagesSkipInactiveObjects) {
  Probe* p = MakeProbe("A", "a");
  p->gameObject().SetActive(false);
  EXPECT_FALSE(p->gameObject().SendMessage("Hit", 1));
  EXPECT_EQ(p->hits, 0);
  EXPECT_EQ(rt.events().Count("error"), 0u);
  // The object has a Hit method, but being inactive it counts as having no receiver, so the option
  // turns the silent miss into one logged error.
  p->gameObject().SendMessage("Hit", 1, SendMessageOptions::RequireReceiver);
  EXPECT_EQ(rt.events().Count("error"), 1u);
}

TEST_F(CoreTest, UnknownMessagesAreIgnoredUnlessAReceiverIsRequired) {
  Probe* p = MakeProbe("A", "a");
  EXPECT_FALSE(p->gameObject().SendMessage("NoSuchThing"));
  EXPECT_EQ(rt.events().Count("error"), 0u);
  EXPECT_FALSE(p->gameObject().SendMessage("NoSuchThing", {}, SendMessageOptions::RequireReceiver));
  // This must be an ASSERT, because the next line reads the last event and needs one to exist.
  ASSERT_EQ(rt.events().Count("error"), 1u);
  EXPECT_NE(rt.events().events().back()["message"].get<std::string>().find("NoSuchThing"), std::string::npos);
}

// Words of an input script: numbers, bools, points written "x,y" or "x,y,z", and text for the rest.
TEST(ValueWordTest, ScriptWordsBecomeNumbersBoolsPointsOrText) {
  struct Case {
    const char* word;
    Value want;
  };
  // Two or three complete, finite numbers make a point, and a space after the comma is accepted. A
  // fourth number, an empty part, a word, nan or inf leaves the whole input as text, commas
  // included.
  const Case cases[] = {
      {"12", Value(12)},
      {"1.5", Value(1.5f)},
      {"true", Value(true)},
      {"12.5,3", Value(Vec2{12.5f, 3})},
      {"-1, 2.25", Value(Vec2{-1, 2.25f})},
      {"1,2,0.5", Value(Vec3{1, 2, 0.5f})},
      {"1,2,3,4", Value(std::string("1,2,3,4"))},
      {"1,", Value(std::string("1,"))},
      {",1", Value(std::string(",1"))},
      {"1,x", Value(std::string("1,x"))},
      {"nan,1", Value(std::string("nan,1"))},
      {"inf,1", Value(std::string("inf,1"))},
      {"hello there", Value(std::string("hello there"))},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseValueWord(c.word), c.want) << c.word;
}

TEST_F(CoreTest, ArgumentsConvertToTheReceiversType) {
  Probe* p = MakeProbe("A", "a");
  struct Case {
    const char* method;
    Value arg;
    int hits;
    float f;
    std::string text;
  };
  // One probe serves all rows, so the expected values are running totals: 2, then 2 + 1 = 3 (1.9
  // truncated), then 3 + 4 = 7, which the later rows must leave alone.
  const Case cases[] = {
      {"Hit", Value(2), 2, 0, ""},
      {"Hit", Value(1.9f), 3, 0, ""},             // float to int truncates
      {"Hit", Value(std::string("4")), 7, 0, ""},  // text that is a number
      {"SetFloat", Value(5), 7, 5, ""},
      {"Say", Value(std::string("hello world")), 7, 5, "hello world"},
  };
  for (const Case& c : cases) {
    p->gameObject().SendMessage(c.method, c.arg);
    EXPECT_EQ(p->hits, c.hits) << c.method;
    EXPECT_FLOAT_EQ(p->lastFloat, c.f) << c.method;
    EXPECT_EQ(p->lastText, c.text) << c.method;
  }
  p->gameObject().SendMessage("Hit", Value(std::string("lots")));
  // The failed conversion leaves hits at 7, so no default value such as 0 or 1 was added in its
  // place.
  EXPECT_EQ(p->hits, 7);
  EXPECT_EQ(rt.events().Count("error"), 1u) << "an argument that does not convert is an error";
}

TEST_F(CoreTest, MessagesReturningRoutinesStartThem) {
  Probe* p = MakeProbe("A", "a");
  p->gameObject().SendMessage("Blink");
  // The routine runs up to its first wait inside SendMessage, before any frame. The 0.6 s below
  // then outlast its 0.5 s wait.
  EXPECT_EQ(Count("a.Blink0"), 1u);
  rt.RunFor(0.6);
  EXPECT_EQ(Count("a.Blink1"), 1u);
}

TEST_F(CoreTest, BroadcastAndUpwardsFollowTheHierarchy) {
  Probe* root = MakeProbe("R", "r");
  Probe* mid = MakeProbe("M", "m", &root->transform());
  Probe* leaf = MakeProbe("L", "l", &mid->transform());
  // Both directions include the object they start from. The amounts 1 and 10 tell them apart: a
  // total of 11 means one hit from each.
  root->gameObject().BroadcastMessage("Hit", 1);
  leaf->gameObject().SendMessageUpwards("Hit", 10);
  EXPECT_EQ(root->hits, 11);
  EXPECT_EQ(mid->hits, 11);
  EXPECT_EQ(leaf->hits, 11);
}

}  // namespace nr::test
