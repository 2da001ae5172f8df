#pragma once
// The components that override one per-step hook (FixedUpdate, Update, LateUpdate) and may run it
// now, in creation order, so that a step visits only them and not every component of the scene.
// Membership is a superset of "active and enabled": the caller still checks each component when it
// visits it. Components may join or leave while the list is being run (a hook enabling another
// object): one that joins after the visit point is visited in the same pass if it is older than the
// pass, as a scan over all components would; one that leaves is skipped and its slot dropped after
// the pass.
#include <algorithm>
#include <cstdint>
#include <vector>

namespace nr {

class Component;

class HookList {
 public:
  void Add(Component* c, uint64_t seq) {
    auto it = std::lower_bound(items_.begin(), items_.end(), seq, [](const Item& i, uint64_t s) { return i.seq < s; });
    if (it != items_.end() && it->seq == seq) {
      it->c = c;
      return;
    }
    const size_t pos = static_cast<size_t>(it - items_.begin());
    items_.insert(it, Item{seq, c});
    if (running_ && pos <= cursor_) ++cursor_;
  }
  void Remove(uint64_t seq) {
    auto it = std::lower_bound(items_.begin(), items_.end(), seq, [](const Item& i, uint64_t s) { return i.seq < s; });
    if (it == items_.end() || it->seq != seq) return;
    if (running_) {
      it->c = nullptr;
      holes_ = true;
    } else {
      items_.erase(it);
    }
  }
  // Visits, in creation order, the members created before `endSeq`.
  template <class F>
  void Run(uint64_t endSeq, F&& visit) {
    running_ = true;
    for (cursor_ = 0; cursor_ < items_.size() && items_[cursor_].seq < endSeq; ++cursor_)
      if (Component* c = items_[cursor_].c) visit(c);
    running_ = false;
    if (holes_) {
      items_.erase(std::remove_if(items_.begin(), items_.end(), [](const Item& i) { return !i.c; }), items_.end());
      holes_ = false;
    }
  }
  void Clear() { items_.clear(); }
  size_t size() const { return items_.size(); }

 private:
  struct Item {
    uint64_t seq;
    Component* c;
  };
  std::vector<Item> items_;
  size_t cursor_ = 0;
  bool running_ = false;
  bool holes_ = false;
};

}  // namespace nr
