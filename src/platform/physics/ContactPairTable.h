#pragma once
// The contact tracker's collider pairs, by pair key: an open-addressing hash table (linear probing,
// deletion by shifting back) that allocates only when it grows. Key 0 marks a free slot; pair keys
// are never 0, as collider ids start at 1. Pointers into the table last until the next Insert or
// Erase.
#include <cstdint>
#include <vector>

namespace nr {

template <class Entry>
class ContactPairTable {
 public:
  Entry* Find(uint64_t key) {
    if (slots_.empty()) return nullptr;
    for (size_t i = Home(key);; i = (i + 1) & mask_) {
      if (slots_[i].key == key) return &slots_[i];
      if (slots_[i].key == 0) return nullptr;
    }
  }

  // The entry of `key`, made value-initialised (with that key) if there was none.
  Entry& Insert(uint64_t key) {
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    size_t i = Home(key);
    for (; slots_[i].key != 0; i = (i + 1) & mask_)
      if (slots_[i].key == key) return slots_[i];
    slots_[i] = Entry{};
    slots_[i].key = key;
    ++size_;
    return slots_[i];
  }

  void Erase(uint64_t key) {
    if (slots_.empty()) return;
    size_t i = Home(key);
    while (slots_[i].key != key) {
      if (slots_[i].key == 0) return;
      i = (i + 1) & mask_;
    }
    // Move later members of the probe run back into the hole, as far as their home allows.
    for (size_t j = (i + 1) & mask_; slots_[j].key != 0; j = (j + 1) & mask_) {
      const size_t home = Home(slots_[j].key);
      const bool movable = i <= j ? (home <= i || home > j) : (home <= i && home > j);
      if (!movable) continue;
      slots_[i] = slots_[j];
      i = j;
    }
    slots_[i] = Entry{};
    --size_;
  }

  template <class F>
  void ForEach(F&& f) {
    if (size_ == 0) return;
    for (Entry& e : slots_)
      if (e.key != 0) f(e);
  }

  size_t size() const { return size_; }
  void Clear() {
    slots_.assign(slots_.size(), Entry{});
    size_ = 0;
  }

 private:
  size_t Home(uint64_t key) const {
    key ^= key >> 29;
    key *= 0xbf58476d1ce4e5b9ull;
    key ^= key >> 32;
    return static_cast<size_t>(key) & mask_;
  }

  void Grow() {
    std::vector<Entry> old;
    old.swap(slots_);
    slots_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
    mask_ = slots_.size() - 1;
    size_ = 0;
    for (Entry& e : old)
      if (e.key != 0) Insert(e.key) = e;
  }

  std::vector<Entry> slots_;
  size_t mask_ = 0;
  size_t size_ = 0;
};

}  // namespace nr
