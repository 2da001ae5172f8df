#pragma once
// Which members of a list (the world's bodies or colliders, by index) rest and which do not, with
// the indices of the ones that do not, in ascending order, so that a loop over them never looks at
// the resting ones. Members are added at the end and removed by moving the last into the hole, as
// the world's lists are.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

namespace nr {

class ActiveSet {
 public:
  size_t size() const { return idle_.size(); }
  bool idle(size_t i) const { return idle_[i] != 0; }

  void PushBack() {
    idle_.push_back(0);
    stale_ = true;
  }
  void SwapRemove(size_t i) {
    idle_[i] = idle_.back();
    idle_.pop_back();
    stale_ = true;
  }
  void Stir(size_t i) {
    if (!idle_[i]) return;
    idle_[i] = 0;
    if (!stale_) stirred_.push_back(static_cast<uint32_t>(i));
  }
  void Rest(size_t i) {
    if (idle_[i]) return;
    idle_[i] = 1;
    rested_ = true;
  }
  // Every member again (after a change that may have woken any of them).
  template <class F>
  void StirIf(F&& wants) {
    for (size_t i = 0; i < idle_.size(); ++i)
      if (idle_[i] && wants(i)) Stir(i);
  }

  // The members that do not rest, ascending. Stirring and resting while looping over it are fine:
  // the list changes at the next call.
  const std::vector<uint32_t>& Active() {
    if (stale_) {
      active_.clear();
      for (size_t i = 0; i < idle_.size(); ++i)
        if (!idle_[i]) active_.push_back(static_cast<uint32_t>(i));
      stirred_.clear();
      stale_ = rested_ = false;
      return active_;
    }
    if (stirred_.empty() && !rested_) return active_;
    if (!stirred_.empty()) {
      std::sort(stirred_.begin(), stirred_.end());
      merged_.clear();
      std::merge(active_.begin(), active_.end(), stirred_.begin(), stirred_.end(), std::back_inserter(merged_));
      active_.swap(merged_);
      stirred_.clear();
    }
    // Drop the ones resting now (some stirred ones may have rested again) and repeats.
    size_t w = 0;
    for (size_t r = 0; r < active_.size(); ++r) {
      const uint32_t i = active_[r];
      if (idle_[i] || (w > 0 && active_[w - 1] == i)) continue;
      active_[w++] = i;
    }
    active_.resize(w);
    rested_ = false;
    return active_;
  }

 private:
  std::vector<uint8_t> idle_;
  std::vector<uint32_t> active_, stirred_, merged_;
  bool stale_ = true;
  bool rested_ = false;
};

}  // namespace nr
