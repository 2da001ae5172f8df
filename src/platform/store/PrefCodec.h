#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/store/PrefValue.h"

// Conversion between the store's entries and its file format: a JSON object mapping each key
// to a one-member object naming the type, {"int": 5}, {"float": 1.0} or {"string": "NINJA1"}.
namespace nr::store {

// The value written to the file for `value`: the shortest decimal that reads back as exactly
// the same float where that exists, otherwise the float's exact value. `value` must be finite.
double FloatToJsonNumber(float value);

// Maps NaN to 0 and the infinities to the largest finite float of the same sign, since JSON
// has no way to write non-finite numbers.
float MakeStorableFloat(float value);

// The entries as a JSON object in the file format (keys sorted).
nlohmann::json EntriesToJson(const PrefEntries& entries);

// The file text for `entries`: one entry per line, keys in sorted order.
std::string EncodeEntries(const PrefEntries& entries);

// Parses file text. On success fills `out` and returns nothing; otherwise returns a one-line
// description of the first problem found and leaves `out` empty. Any malformed entry makes the
// whole text unusable.
std::optional<std::string> DecodeEntries(std::string_view text, PrefEntries& out);

}  // namespace nr::store
