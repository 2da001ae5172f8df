#pragma once
// Base of everything a scene owns (game objects and components) and the weak reference type that
// game code stores in its fields. A Ref never dangles: once its target is destroyed it reads as null,
// and dereferencing it throws NullReference, which the engine catches per callback and logs.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace nr {

class NullReference : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Liveness slots: one per live Object, with a generation counter bumped when the object dies.
class ObjectSlots {
 public:
  static uint32_t Acquire(uint32_t& generation);
  static void Release(uint32_t slot);
  // Inline and without a call: every Ref dereference asks.
  static bool Alive(uint32_t slot, uint32_t generation) {
    const std::vector<uint32_t>* g = table_;
    return g && slot < g->size() && (*g)[slot] == generation;
  }

 private:
  static std::vector<uint32_t>& gens();
  static inline std::vector<uint32_t>* table_ = nullptr;  // gens(), once the first object made it
};

class Object {
 public:
  Object() { slot_ = ObjectSlots::Acquire(generation_); }
  virtual ~Object() { ObjectSlots::Release(slot_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }
  // True once Destroy was requested (the object still exists until the end of the frame).
  bool destroyRequested() const { return destroyRequested_; }

 protected:
  bool destroyRequested_ = false;
  friend class Scene;

 private:
  uint32_t slot_;
  uint32_t generation_ = 0;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT
  Ref(T* p) { Reset(p); }  // NOLINT: implicit from a raw pointer, like assigning an object reference
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) { Reset(o.get()); }  // NOLINT

  void Reset(T* p) {
    ptr_ = p;
    if (p) {
      slot_ = static_cast<const Object*>(p)->slot();
      gen_ = static_cast<const Object*>(p)->generation();
    }
  }
  T* get() const { return (ptr_ && ObjectSlots::Alive(slot_, gen_)) ? ptr_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* p = get();
    if (!p) throw NullReference("reference to a missing or destroyed object");
    return p;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t gen_ = 0;
};

}  // namespace nr
