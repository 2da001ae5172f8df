#pragma once
// A list of registered items (components a system drives) that tolerates removal while it is
// being walked: a removal during ForEach leaves a gap that is closed after the walk, and items
// added during a walk are visited from the next walk on.
#include <algorithm>
#include <vector>

namespace nr {

template <class T>
class StableList {
 public:
  void Add(T* item) {
    if (std::find(items_.begin(), items_.end(), item) == items_.end()) items_.push_back(item);
  }
  void Remove(T* item) {
    auto it = std::find(items_.begin(), items_.end(), item);
    if (it == items_.end()) return;
    if (walking_) {
      *it = nullptr;
      gaps_ = true;
    } else {
      items_.erase(it);
    }
  }
  template <class F>
  void ForEach(F&& f) {
    walking_ = true;
    const size_t n = items_.size();
    for (size_t i = 0; i < n; ++i)
      if (T* item = items_[i]) f(*item);
    walking_ = false;
    if (gaps_) {
      items_.erase(std::remove(items_.begin(), items_.end(), nullptr), items_.end());
      gaps_ = false;
    }
  }
  size_t size() const { return items_.size(); }

 private:
  std::vector<T*> items_;
  bool walking_ = false;
  bool gaps_ = false;
};

}  // namespace nr
