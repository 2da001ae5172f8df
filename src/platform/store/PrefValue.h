#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace nr::store {

// One stored value: a 32-bit signed int, a 32-bit float or a UTF-8 string.
using PrefValue = std::variant<std::int32_t, float, std::string>;

// The store's entries by key. Keys are compared byte for byte (case-sensitive).
using PrefEntries = std::unordered_map<std::string, PrefValue>;

}  // namespace nr::store
