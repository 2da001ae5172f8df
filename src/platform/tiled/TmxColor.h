#pragma once

#include <cstdint>

namespace nr {

// A colour as Tiled writes it ("#AARRGGBB" or "#RRGGBB"), unpacked to 8-bit channels.
struct TmxColor {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    friend bool operator==(const TmxColor&, const TmxColor&) = default;
};

} // namespace nr
