#pragma once
// The advertising stand-in. Requests are recorded as "ad" events; a rewarded video stays pending
// until it is answered (by the stand-in's own panel in play, or by the input script's
// "ad completed" / "ad closed" in headless runs), then its callback learns whether it was watched
// to the end. A video still pending when its scene goes is dropped: its callback never runs.
#include <functional>
#include <string>

namespace nr {

class Runtime;
class Settings;

// What shows the advertisements on screen (the window's panel); headless runs have none.
class AdvertisingPresenter {
 public:
  virtual ~AdvertisingPresenter() = default;
  virtual void PresentInterstitial() = 0;
  // The presenter answers through Advertising::Answer.
  virtual void PresentRewarded() = 0;
  // The pending video was dropped; stop showing it without answering.
  virtual void WithdrawRewarded() = 0;
};

class Advertising {
 public:
  using RewardCallback = std::function<void(bool completed)>;

  explicit Advertising(Runtime& rt) : rt_(rt) {}
  virtual ~Advertising() = default;

  // Reads the switch from these settings (none: always on).
  void SetSettings(const Settings* settings) { settings_ = settings; }
  bool enabled() const;
  virtual void RequestInterstitial();
  virtual void RequestRewarded(RewardCallback done);
  bool rewardedPending() const { return static_cast<bool>(pending_); }
  // Answers the pending rewarded video; returns false when none is pending.
  bool Answer(bool completed);
  // Forgets the pending rewarded video without calling it back (its scene is gone).
  void DropPending();

  void SetPresenter(AdvertisingPresenter* presenter) { presenter_ = presenter; }
  AdvertisingPresenter* presenter() const { return presenter_; }

 protected:
  Runtime& rt_;
  RewardCallback pending_;
  AdvertisingPresenter* presenter_ = nullptr;
  const Settings* settings_ = nullptr;
};

}  // namespace nr
