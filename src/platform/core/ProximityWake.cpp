/*
 * Suspends the fixed updates of components until the object they watch comes within range along x,
 * so that distant ones cost nothing per step. Park files an entry under a group shared by the same
 * watcher and range, and Check wakes those in reach by binary search in the sorted entries.
 * Touched covers movement between checks, guided by the wake bits that Park sets on the
 * transforms. Entries may outlive the sleep they stand for, so each is matched against its
 * component's parked flag and ticket before it counts.
 */
#include "platform/core/ProximityWake.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

// Marks the ancestors too, because moving any of them also moves t.
void ProximityWake::MarkChain(Transform* t, uint8_t bit) {
  for (; t; t = t->parent_) t->wakeBits_ |= bit;
}

void ProximityWake::Park(Component& c, GameObject& watcher, float range) {
  if (c.fixedParked_ || scene_.unloading()) return;
  Group* group = nullptr;
  for (Group& g : groups_)
    if (g.watcher.get() == &watcher && g.range == range) group = &g;
  if (!group) {
    group = &groups_.emplace_back();
    group->watcher = &watcher;
    group->range = range;
  }
  Transform& t = c.transform();
  // A new ticket for each sleep makes entries left from earlier ones invalid, so a component
  // parked again is not woken by an old position.
  ++c.parkTicket_;
  scene_.ParkFixedUpdate(c);
  // The x is a snapshot that is not updated later; WakeSubtree wakes a sleeper that is moved,
  // instead of correcting its entry.
  group->pending.push_back({t.position().x, &c, c.parkTicket_});
  MarkChain(&t, Transform::kWakeSleeper);
  MarkChain(&watcher.transform(), Transform::kWakeWatcher);
}

size_t ProximityWake::parked() const {
  size_t n = 0;
  for (const Group& g : groups_)
    for (const auto* list : {&g.sorted, &g.pending})
      for (const Entry& e : *list)
        if (Component* c = e.c.get(); c && c->fixedParked_ && c->parkTicket_ == e.ticket) ++n;
  return n;
}

void ProximityWake::Check() {
  // Entries left behind by wakes through a move are dropped once they are the bulk.
  if (stale_ > 64) {
    for (Group& g : groups_) {
      std::erase_if(g.sorted, [](const Entry& e) {
        Component* c = e.c.get();
        return !c || !c->fixedParked_ || c->parkTicket_ != e.ticket;
      });
    }
    stale_ = 0;
  }
  for (Group& g : groups_) CheckGroup(g);
  // CheckGroup has just emptied any group whose watcher is gone, so such a group can be dropped in
  // the same pass.
  std::erase_if(groups_, [](const Group& g) { return !g.watcher && g.sorted.empty() && g.pending.empty(); });
}

void ProximityWake::CheckGroup(Group& g) {
  if (!g.pending.empty()) {
    const auto byX = [](const Entry& a, const Entry& b) { return a.x < b.x; };
    std::sort(g.pending.begin(), g.pending.end(), byX);
    // An index and not an iterator, since the insert may reallocate. Only the new entries get
    // sorted; the merge then joins two ordered runs.
    const auto mid = static_cast<std::ptrdiff_t>(g.sorted.size());
    g.sorted.insert(g.sorted.end(), g.pending.begin(), g.pending.end());
    g.pending.clear();
    std::inplace_merge(g.sorted.begin(), g.sorted.begin() + mid, g.sorted.end(), byX);
  }
  GameObject* w = g.watcher.get();
  if (!w) {
    // With no watcher left nothing could bring these into range, so they all wake rather than
    // sleep for good.
    WakeAll(g);
    return;
  }
  Transform& wt = w->transform();
  MarkChain(&wt, Transform::kWakeWatcher);  // a watcher re-parented since it was marked
  // Awake when neither x < px - range nor x > px + range, the same comparisons as the parker's.
  const float px = wt.position().x;
  // Both ends are included: a watcher at 10 with range 4 wakes entries from 6 to 14.
  const float lo = px - g.range, hi = px + g.range;
  const auto first = std::lower_bound(g.sorted.begin(), g.sorted.end(), lo, [](const Entry& e, float v) { return e.x < v; });
  const auto last = std::upper_bound(first, g.sorted.end(), hi, [](float v, const Entry& e) { return v < e.x; });
  if (first == last) return;
  // Copied out and erased before waking, so the group no longer lists these entries when the scene
  // is called.
  wake_.assign(first, last);
  g.sorted.erase(first, last);
  for (const Entry& e : wake_) Unpark(e);
  wake_.clear();
}

void ProximityWake::Unpark(const Entry& e) {
  Component* c = e.c.get();
  if (c && c->fixedParked_ && c->parkTicket_ == e.ticket) scene_.UnparkFixedUpdate(*c);
}

void ProximityWake::WakeAll(Group& g) {
  wake_.assign(g.sorted.begin(), g.sorted.end());
  wake_.insert(wake_.end(), g.pending.begin(), g.pending.end());
  g.sorted.clear();
  g.pending.clear();
  for (const Entry& e : wake_) Unpark(e);
  wake_.clear();
}

void ProximityWake::Touched(Transform& t) {
  if (scene_.unloading()) return;
  if (t.wakeBits_ & Transform::kWakeWatcher) {
    for (Group& g : groups_) {
      GameObject* w = g.watcher.get();
      if (!w) continue;  // the next fixed step wakes its components
      // The moved transform may be an ancestor of the watcher, so the search climbs from the
      // watcher up to the root.
      for (Transform* p = &w->transform(); p; p = p->parent_)
        if (p == &t) {
          CheckGroup(g);
          break;
        }
    }
  }
  if (t.wakeBits_ & Transform::kWakeSleeper) WakeSubtree(t);
}

void ProximityWake::WakeSubtree(Transform& root) {
  // Everything parked below `root` wakes, so nothing below it needs hearing for that any more.
  walk_.clear();
  walk_.push_back(&root);
  while (!walk_.empty()) {
    Transform* t = walk_.back();
    walk_.pop_back();
    // Ancestors above the root keep their bit, as they may have other sleepers below; a leftover
    // bit costs only a needless walk.
    t->wakeBits_ &= static_cast<uint8_t>(~Transform::kWakeSleeper);
    for (const auto& comp : t->gameObject().components())
      if (comp->fixedParked_) {
        scene_.UnparkFixedUpdate(*comp);
        ++stale_;  // its entry stays in its group until a compaction
      }
    for (Transform* ch : t->children()) walk_.push_back(ch);
  }
}

}  // namespace nr
