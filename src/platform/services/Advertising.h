#pragma once
// The advertising stand-in. Requests are recorded as "ad" events; a rewarded video stays pending
// until it is answered (by the stand-in's own panel in play, or by the input script's
// "ad completed" / "ad closed" in headless runs), then its callback learns whether it was watched
// to the end.
#include <functional>
#include <optional>
#include <string>

namespace nr {

class Runtime;

class Advertising {
 public:
  using RewardCallback = std::function<void(bool completed)>;

  explicit Advertising(Runtime& rt) : rt_(rt) {}
  virtual ~Advertising() = default;

  virtual void RequestInterstitial();
  virtual void RequestRewarded(RewardCallback done);
  bool rewardedPending() const { return static_cast<bool>(pending_); }
  // Answers the pending rewarded video; returns false when none is pending.
  bool Answer(bool completed);

 protected:
  Runtime& rt_;
  RewardCallback pending_;
};

}  // namespace nr
