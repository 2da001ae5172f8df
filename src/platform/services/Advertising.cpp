/*
 * Records advertisement requests as events and passes them to a presenter when one is set.
 * pending_ holds the rewarded callback and also marks a video as under way, until Answer or
 * DropPending empties it.
 */
#include "platform/services/Advertising.h"

#include "platform/core/Runtime.h"
#include "platform/services/Settings.h"

namespace nr {

bool Advertising::enabled() const { return !settings_ || settings_->GetBool("advertising.enabled", true); }

void Advertising::RequestInterstitial() {
  if (!enabled()) {
    rt_.RecordEvent("ad", {{"request", "interstitial"}, {"answer", "skipped"}});
    return;
  }
  rt_.RecordEvent("ad", {{"request", "interstitial"}});
  if (presenter_) presenter_->PresentInterstitial();
}

void Advertising::RequestRewarded(RewardCallback done) {
  if (!enabled()) {
    rt_.RecordEvent("ad", {{"request", "rewarded"}, {"answer", "unavailable"}});
    if (done) done(false);
    return;
  }
  if (pending_) {
    // One video at a time: a second request while one is showing is refused as not watched.
    rt_.RecordEvent("ad", {{"request", "rewarded"}, {"answer", "busy"}});
    if (done) done(false);
    return;
  }
  rt_.RecordEvent("ad", {{"request", "rewarded"}});
  pending_ = std::move(done);
  // An empty function would read as nothing pending, so a callback that does nothing takes its
  // place.
  if (!pending_) pending_ = [](bool) {};
  if (presenter_) presenter_->PresentRewarded();
}

bool Advertising::Answer(bool completed) {
  if (!pending_) return false;
  RewardCallback cb = std::move(pending_);
  // Cleared before the call, so that the callback can request another video without being told
  // "busy".
  pending_ = nullptr;
  rt_.RecordEvent("ad", {{"request", "rewarded"}, {"answer", completed ? "completed" : "closed"}});
  cb(completed);
  return true;
}

void Advertising::DropPending() {
  if (!pending_) return;
  pending_ = nullptr;
  rt_.RecordEvent("ad", {{"request", "rewarded"}, {"answer", "dropped"}});
  if (presenter_) presenter_->WithdrawRewarded();
}

}  // namespace nr
