/*
 * Checks delayed and repeating calls, coroutines and fixed steps by letting the runtime run and
 * counting what the probes logged. Each test makes its probes, starts calls or routines on them,
 * advances time with RunFor or Frame, and reads Count. RunFor measures unscaled time, so a time
 * scale of 0 or 0.5 changes how much game time the same run covers. Rejected requests show up as
 * error events in the runtime.
 */
#include "CoreFixture.h"

namespace nr::test {

TEST_F(CoreTest, InvokeFiresOnceAfterItsDelayAndCanBeCancelled) {
  Probe* a = MakeProbe("A", "a");
  Probe* b = MakeProbe("B", "b");
  a->Invoke("Ping", 0.5f);
  b->Invoke("Ping", 0.5f);
  EXPECT_TRUE(a->IsInvoking("Ping"));
  rt.RunFor(0.45);
  EXPECT_EQ(Count("a.Ping"), 0u);
  // Both probes wait for the same name with the same delay, so this shows that cancelling touches
  // the caller's own call only.
  b->CancelInvoke("Ping");
  EXPECT_FALSE(b->IsInvoking("Ping"));
  rt.RunFor(0.1);
  EXPECT_EQ(Count("a.Ping"), 1u);
  EXPECT_EQ(Count("b.Ping"), 0u);
  EXPECT_FALSE(a->IsInvoking("Ping"));
  rt.RunFor(1);
  EXPECT_EQ(Count("a.Ping"), 1u);
}

TEST_F(CoreTest, InvokeRepeatingKeepsItsRateUntilCancelled) {
  Probe* a = MakeProbe("A", "a");
  a->InvokeRepeating("Ping", 0.1f, 0.25f);
  rt.RunFor(1.0);  // at 0.1, 0.35, 0.6, 0.85
  EXPECT_EQ(Count("a.Ping"), 4u);
  // The next call would come at 1.1 s, inside the second run.
  a->CancelInvoke();
  rt.RunFor(1.0);
  EXPECT_EQ(Count("a.Ping"), 4u);
  a->InvokeRepeating("Ping", 0, 0);
  EXPECT_EQ(rt.events().Count("error"), 1u) << "a zero rate would never end";
}

TEST_F(CoreTest, InvokeOfAnUnknownOperationIsAnError) {
  Probe* a = MakeProbe("A", "a");
  a->Invoke("Nope", 0);
  EXPECT_EQ(rt.events().Count("error"), 1u);
  EXPECT_FALSE(a->IsInvoking());
}

TEST_F(CoreTest, TimeScaleZeroFreezesGameTimeCallsAndRoutinesButNotRealTime) {
  Probe* a = MakeProbe("A", "a");
  a->Invoke("Ping", 0.2f);
  a->StartCoroutine(a->Blink());
  // A static function takes the probe as a parameter, which the coroutine frame keeps; a lambda's
  // captures would be lost with the lambda object.
  struct Real {
    static Routine Run(Probe* p) {
      co_await WaitForSecondsRealtime(0.3f);
      p->Note("Real");
    }
  };
  a->StartCoroutine(Real::Run(a));
  Frame();
  rt.SetTimeScale(0);
  double frozenAt = rt.time().time;
  rt.RunFor(2);
  EXPECT_EQ(rt.time().time, frozenAt);
  EXPECT_EQ(Count("a.Ping"), 0u);
  EXPECT_EQ(Count("a.Blink1"), 0u);
  EXPECT_EQ(Count("a.Real"), 1u) << "real-time waits run on while paused";
  rt.SetTimeScale(1);
  rt.RunFor(0.6);
  EXPECT_EQ(Count("a.Ping"), 1u);
  EXPECT_EQ(Count("a.Blink1"), 1u);
}

TEST_F(CoreTest, RoutinesStopWithTheirObjectAndNestWaitingForChildren) {
  Probe* a = MakeProbe("A", "a");
  a->StartCoroutine(a->Blink());
  a->gameObject().SetActive(false);
  rt.RunFor(1);
  EXPECT_EQ(Count("a.Blink1"), 0u) << "deactivation stops routines";
  a->gameObject().SetActive(true);

  struct Outer {
    static Routine Run(Probe* p) {
      p->Note("outer-start");
      co_await p->Blink();
      p->Note("outer-end");
      co_await NextFrame();
      p->Note("outer-next");
    }
  };
  a->StartCoroutine(Outer::Run(a));
  // One Blink0 comes from the routine stopped above, the other from the child that Outer has just
  // begun.
  EXPECT_EQ(Count("a.Blink0"), 2u) << "a started routine runs at once up to its first wait";
  rt.RunFor(0.45);
  EXPECT_EQ(Count("a.outer-end"), 0u);
  // Stops at the very frame in which the child ends, so the check for outer-next still falls in
  // that frame.
  for (int i = 0; i < 10 && Count("a.outer-end") == 0; ++i) Frame();
  EXPECT_EQ(Count("a.outer-end"), 1u) << "the parent resumes as soon as its child ends";
  EXPECT_EQ(Count("a.outer-next"), 0u) << "a frame wait resumes in a later frame";
  Frame();
  EXPECT_EQ(Count("a.outer-next"), 1u);
  EXPECT_EQ(scene().scheduler().routineCount(), 0u);
}

TEST_F(CoreTest, FixedStepsFollowGameTime) {
  Probe* a = MakeProbe("A", "a");
  a->logFrames = true;
  rt.RunFor(1.0);  // 60 frames of 1/60 s: 50 fixed steps of 0.02 s
  EXPECT_EQ(Count("a.FixedUpdate"), 50u);
  EXPECT_EQ(Count("a.Update"), 60u);
  rt.SetTimeScale(0.5f);
  // Without this the 50 steps of the first run would be added to the 25 that half speed gives.
  CallLog().clear();
  rt.RunFor(1.0);
  EXPECT_EQ(Count("a.FixedUpdate"), 25u);
}

}  // namespace nr::test
