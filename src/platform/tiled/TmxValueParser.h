#pragma once

#include "platform/tiled/TmxColor.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace nr {

// Strict parsers for the scalar values found in Tiled files. Each accepts surrounding ASCII
// whitespace and nothing else besides the value; anything malformed or out of range gives
// nullopt so that the caller can report it with its context.
class TmxValueParser {
public:
    static std::optional<std::int64_t> Integer(std::string_view text);
    // An int in the 32-bit signed range.
    static std::optional<int> Int(std::string_view text);
    // An unsigned 32-bit value (tile gids including their flip flags).
    static std::optional<std::uint32_t> Uint32(std::string_view text);
    // A finite floating-point number.
    static std::optional<double> Float(std::string_view text);
    // "true"/"false" as used by properties, "1"/"0" as used by attributes.
    static std::optional<bool> Bool(std::string_view text);
    // "#AARRGGBB" or "#RRGGBB" (the '#' is optional).
    static std::optional<TmxColor> Color(std::string_view text);

    static std::string_view Trim(std::string_view text);
};

} // namespace nr
