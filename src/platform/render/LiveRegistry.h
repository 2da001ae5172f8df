#pragma once
// The live instances of one component type across the process, kept by the instances themselves
// (constructor adds, destructor removes in constant time). Systems walk it instead of searching
// every object of a scene each frame; the order is arbitrary, so each entry carries its creation
// index for callers that need a stable order.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace nr {

template <class T>
class LiveRegistry {
 public:
  static const std::vector<T*>& All() { return list(); }

  struct Entry {
    uint64_t creationIndex = 0;
    size_t index = 0;
  };

  static Entry Add(T* item) {
    Entry e{++counter(), list().size()};
    list().push_back(item);
    return e;
  }
  // `entry` is the item's own entry; the item moved into its place gets its index updated through `indexOf`.
  template <class IndexOf>
  static void Remove(const Entry& entry, IndexOf&& indexOf) {
    auto& v = list();
    T* last = v.back();
    v[entry.index] = last;
    indexOf(last) = entry.index;
    v.pop_back();
  }

 private:
  static std::vector<T*>& list() {
    static std::vector<T*> v;
    return v;
  }
  static uint64_t& counter() {
    static uint64_t c = 0;
    return c;
  }
};

}  // namespace nr
