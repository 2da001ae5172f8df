// Tweens: values and moves over game time, delays, callbacks, cancelling, dying targets.
#include "AnimTestKit.h"
#include "platform/anim/Tween.h"

namespace nr::test {
namespace {

// Runs tweens on a scene object and on this component's float, stepping game time with Run and
// reading the results between steps. A tween belongs to an object or component: cancelling by that
// owner, or destroying it, ends its tweens without their completion callbacks. TweenSystem::Of
// gives the scene's running tweens, which the tests use to cancel by id and to check that nothing
// is left over.
class Holder : public Component {
  NR_COMPONENT(Holder, Component)

 public:
  static void Reflect(TypeBuilder<Holder>&) {}
  float value = 0;
};

class TweenTest : public AnimTest {
 protected:
  TweenTest() {
    go = scene->CreateObject("Mover");
    holder = go->AddComponent<Holder>();
  }
  GameObject* go = nullptr;
  Holder* holder = nullptr;
};

TEST_F(TweenTest, ValueRunsFromStartToEndAndCallsBackOnce) {
  std::vector<float> seen;
  int done = 0;
  Tween::Value(*holder, 2, 12, 1.0f, [&](float v) { seen.push_back(v); }).OnComplete([&] { ++done; });
  Run(0.5);
  ASSERT_FALSE(seen.empty());
  // Halfway along a linear run from 2 to 12: 2 + 10 * 0.5 = 7.
  EXPECT_NEAR(seen.back(), 7, 0.01);
  EXPECT_EQ(done, 0);
  Run(0.6);
  EXPECT_EQ(seen.back(), 12.0f) << "ends exactly on the target";
  EXPECT_EQ(done, 1);
  // Running on after the end shows that completion isn't reported a second time.
  Run(1.0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(TweenSystem::Of(*scene).IsRunning(*holder));
}

TEST_F(TweenTest, EaseShapesTheValue) {
  Tween::Float(*holder, holder->value, 1, 1.0f).SetEase(Ease::InQuad);
  Run(0.5);
  // InQuad squares the progress, so half the time gives 0.5 * 0.5 = 0.25; a linear tween would be
  // at 0.5.
  EXPECT_NEAR(holder->value, 0.25, 0.01);
}

TEST_F(TweenTest, DelayHoldsTheStartAndMovesFromWhereTheObjectIsThen) {
  go->transform().SetPosition({0, 0, 0});
  int done = 0;
  Tween::MoveTo(*go, {10, 0, 0}, 1.0f).SetDelay(0.5f).OnComplete([&] { ++done; });
  Run(0.4);
  EXPECT_EQ(go->transform().position().x, 0.0f);
  go->transform().SetPosition({4, 2, 0});  // moved by something else before the tween starts
  Run(0.6);                                 // 0.5 s into the move
  // The start is taken when the delay ends, not when the tween is made: x is 4 + (10 - 4) * 0.5 =
  // 7 and y is 2 - 2 * 0.5 = 1. Starting from the old origin would give 5 and 0.
  EXPECT_NEAR(go->transform().position().x, 7, 0.05);
  EXPECT_NEAR(go->transform().position().y, 1, 0.05);
  Run(0.6);
  EXPECT_EQ(go->transform().position(), Vec3(10, 0, 0));
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, MoveByAndMoveLocalTo) {
  GameObject* child = scene->CreateObject("Child", &go->transform());
  go->transform().SetPosition({100, 0, 0});
  child->transform().SetLocalPosition({1, 1, 0});
  Tween::MoveBy(*go, {0, 5, 0}, 0.5f);
  // The child's tween works in local space, so the parent moving at the same time must not alter
  // where it ends.
  Tween::MoveLocalTo(*child, {3, 1, 0}, 0.5f);
  Run(0.6);
  EXPECT_EQ(go->transform().position(), Vec3(100, 5, 0));
  EXPECT_EQ(child->transform().localPosition(), Vec3(3, 1, 0));
}

TEST_F(TweenTest, CancelByIdOrOwnerStopsWithoutCallback) {
  int done = 0;
  TweenId a = Tween::Float(*holder, holder->value, 10, 1.0f).OnComplete([&] { ++done; });
  Holder* other = go->AddComponent<Holder>();
  Tween::Float(*other, other->value, 10, 1.0f).OnComplete([&] { ++done; });
  // Still inside its delay when CancelAll runs at 0.3 s, so waiting tweens are covered as well as
  // moving ones.
  Tween::Float(*other, other->value, 10, 1.0f).SetDelay(0.5f).OnComplete([&] { ++done; });
  Run(0.3);
  TweenSystem::Of(*scene).Cancel(a);
  Tween::CancelAll(*other);
  const float held = holder->value, heldOther = other->value;
  Run(1.5);
  EXPECT_EQ(holder->value, held);
  EXPECT_EQ(other->value, heldOther);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(TweenSystem::Of(*scene).runningCount(), 0);
}

TEST_F(TweenTest, DestroyedTargetOrOwnerStopsSilently) {
  int done = 0;
  // One tween is made on the object and one on its component, so destroying the object has to end
  // both kinds.
  Tween::MoveTo(*go, {5, 5, 0}, 1.0f).OnComplete([&] { ++done; });
  Tween::Value(*holder, 0, 1, 1.0f, [&](float) {}).OnComplete([&] { ++done; });
  Run(0.2);
  scene->Destroy(go);
  Run(1.5);
  EXPECT_EQ(done, 0);
  EXPECT_EQ(rt.events().Count("error"), 0u);
  EXPECT_EQ(TweenSystem::Of(*scene).runningCount(), 0);
}

TEST_F(TweenTest, GameTimeTweensFreezeWhilePausedUnscaledOnesRunOn) {
  float scaled = 0, unscaled = 0;
  // The holder is only the owner here; the values written are the local floats.
  Tween::Float(*holder, scaled, 1, 1.0f);
  Tween::Float(*holder, unscaled, 1, 1.0f).SetUnscaled();
  rt.SetTimeScale(0);
  Run(0.5);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_NEAR(unscaled, 0.5, 0.02);
}

TEST_F(TweenTest, CallbacksMayChainAndCancelTweens) {
  std::vector<std::string> order;
  // Declared ahead of the callback, which captures it by reference. The id is assigned further
  // down, before any frame runs, so the callback at 0.2 s sees the real one.
  TweenId second = 0;
  Tween::Value(*holder, 0, 1, 0.2f, [](float) {}).OnComplete([&] {
    order.push_back("first");
    Tween::Float(*holder, holder->value, 5, 0.2f).OnComplete([&] { order.push_back("chained"); });
    TweenSystem::Of(*scene).Cancel(second);
  });
  second = Tween::Value(*holder, 0, 1, 1.0f, [](float) {}).OnComplete([&] { order.push_back("second"); });
  Run(1.5);
  EXPECT_EQ(order, (std::vector<std::string>{"first", "chained"}));
  EXPECT_EQ(holder->value, 5.0f);
}

TEST_F(TweenTest, ZeroDurationAppliesTheEndAtOnce) {
  int done = 0;
  Tween::Float(*holder, holder->value, 3, 0).OnComplete([&] { ++done; });
  // A single frame is enough: a zero duration must neither wait nor divide progress into steps.
  rt.Frame(1.0 / 60);
  EXPECT_EQ(holder->value, 3.0f);
  EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndStopsOnlyItsTween) {
  Tween::Value(*holder, 0, 1, 1.0f, [](float) { throw NullReference("gone"); });
  Tween::Float(*holder, holder->value, 1, 0.5f);
  Run(0.6);
  // The throwing setter would be called on each frame if its tween went on, so a count of exactly
  // one shows that the tween was dropped after the first throw.
  EXPECT_EQ(rt.events().Count("error"), 1u);
  EXPECT_EQ(holder->value, 1.0f);
}

}  // namespace
}  // namespace nr::test
