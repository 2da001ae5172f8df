/*
 * Maps each added type's name to its TypeInfo so that content can find a type by text; an unknown
 * name gives null.
 */
#pragma once
// Component types by name, for content loading ("type": "Rigidbody2D").
#include <string>
#include <unordered_map>

#include "platform/core/Reflection.h"

namespace nr {

class TypeRegistry {
 public:
  template <class T>
  void Add() { Add(T::StaticType()); }
  // Only the address is kept, so t must outlive the registry; a repeated name replaces the earlier
  // entry.
  void Add(const TypeInfo& t) { byName_[t.name] = &t; }
  const TypeInfo* Find(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
  }
  const std::unordered_map<std::string, const TypeInfo*>& all() const { return byName_; }

 private:
  std::unordered_map<std::string, const TypeInfo*> byName_;
};

}  // namespace nr
