#pragma once

#include <cstdint>

namespace nr {

// A global tile id as stored in tile layers and tile objects: the tile's gid in the low 28
// bits and Tiled's flip flags in the high 4 bits. Gid 0 means "no tile".
struct TileGid {
    static constexpr std::uint32_t kFlipHorizontal = 0x80000000u;
    static constexpr std::uint32_t kFlipVertical = 0x40000000u;
    // Diagonal flip (swap of x and y); with the other two flags it expresses 90° rotations.
    static constexpr std::uint32_t kFlipDiagonal = 0x20000000u;
    // Only meaningful on hexagonal maps; kept so that stripping is complete.
    static constexpr std::uint32_t kRotateHex120 = 0x10000000u;
    static constexpr std::uint32_t kFlagMask =
        kFlipHorizontal | kFlipVertical | kFlipDiagonal | kRotateHex120;

    static constexpr std::uint32_t Id(std::uint32_t raw) { return raw & ~kFlagMask; }
    static constexpr std::uint32_t Flags(std::uint32_t raw) { return raw & kFlagMask; }
    static constexpr bool FlippedHorizontally(std::uint32_t raw) { return (raw & kFlipHorizontal) != 0; }
    static constexpr bool FlippedVertically(std::uint32_t raw) { return (raw & kFlipVertical) != 0; }
    static constexpr bool FlippedDiagonally(std::uint32_t raw) { return (raw & kFlipDiagonal) != 0; }
};

} // namespace nr
