#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nr {

// Unpacks the compressed layer data Tiled writes: "zlib", "gzip" (both through zlib) and "zstd".
// The output is capped: a stream that unpacks to more than `maxBytes` is refused rather than
// inflated in full, so a small file cannot claim a huge buffer.
class TmxDecompressor {
public:
    static bool Known(std::string_view compression);

    // Throws std::runtime_error with a short reason ("damaged zlib data", "more than N bytes").
    static std::vector<std::uint8_t> Unpack(std::string_view compression, const std::vector<std::uint8_t>& packed,
                                            std::size_t maxBytes);
};

} // namespace nr
