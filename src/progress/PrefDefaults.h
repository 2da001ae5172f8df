#pragma once
// Create-when-missing: a component that needs a key writes its default (and saves) the first time
// it finds the key missing, then reads it.
#include <string>

#include "platform/store/PrefStore.h"

namespace nr::prefs {

inline int CreateInt(PrefStore& store, const std::string& key, int def) {
  if (!store.HasKey(key)) {
    store.SetInt(key, def);
    store.Save();
  }
  return store.GetInt(key);
}

inline float CreateFloat(PrefStore& store, const std::string& key, float def) {
  if (!store.HasKey(key)) {
    store.SetFloat(key, def);
    store.Save();
  }
  return store.GetFloat(key);
}

}  // namespace nr::prefs
