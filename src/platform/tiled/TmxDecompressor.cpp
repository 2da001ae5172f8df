/*
 * Unpacks a whole compressed buffer in memory into an output buffer one byte larger than the
 * caller's limit, so output that reaches the spare byte proves the data too big. Unpack sends
 * "zstd" to one routine and every other name to the zlib one, so a name should pass Known first.
 * Output shorter than the limit is returned trimmed to its real size, not refused.
 */
#include "platform/tiled/TmxDecompressor.h"

#include <zlib.h>
#include <zstd.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace nr {

namespace {

[[noreturn]] void TooLarge(std::size_t maxBytes) {
    throw std::runtime_error("unpacks to more than the expected " + std::to_string(maxBytes) + " bytes");
}

std::vector<std::uint8_t> UnpackZlib(std::string_view kind, const std::vector<std::uint8_t>& packed,
                                     std::size_t maxBytes) {
    if (packed.size() > std::numeric_limits<uInt>::max()) throw std::runtime_error("too much " + std::string(kind) + " data");
    // Zeroed fields select zlib's default allocator.
    z_stream stream{};
    // 15 window bits; +16 reads a gzip header, +0 a zlib header. Each kind must match what it says.
    const int windowBits = kind == "gzip" ? 15 + 16 : 15;
    if (inflateInit2(&stream, windowBits) != Z_OK) throw std::runtime_error("cannot start zlib");
    // With maxBytes 4 the buffer holds 5: a 4-byte result leaves one byte unused, a longer one
    // makes produced 5.
    std::vector<std::uint8_t> out(maxBytes + 1);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    const int status = inflate(&stream, Z_FINISH);
    const std::size_t produced = out.size() - stream.avail_out;
    inflateEnd(&stream);
    // Tested before the status, since an oversized stream also stops short of Z_STREAM_END and
    // would be called damaged.
    if (produced > maxBytes) TooLarge(maxBytes);
    if (status != Z_STREAM_END) throw std::runtime_error("damaged " + std::string(kind) + " data");
    out.resize(produced);
    return out;
}

std::vector<std::uint8_t> UnpackZstd(const std::vector<std::uint8_t>& packed, std::size_t maxBytes) {
    std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> context(ZSTD_createDCtx(), &ZSTD_freeDCtx);
    if (!context) throw std::runtime_error("cannot start zstd");
    std::vector<std::uint8_t> out(maxBytes + 1);
    ZSTD_inBuffer in{packed.data(), packed.size(), 0};
    ZSTD_outBuffer output{out.data(), out.size(), 0};
    // Zero means a frame is complete and flushed; starting at 1 makes empty input, which skips the
    // loop, count as truncated.
    std::size_t status = 1;
    while (in.pos < in.size) {
        status = ZSTD_decompressStream(context.get(), &output, &in);
        if (ZSTD_isError(status)) throw std::runtime_error("damaged zstd data");
        if (output.pos > maxBytes) TooLarge(maxBytes);
        if (output.pos == output.size) break;
    }
    if (status != 0) throw std::runtime_error("damaged zstd data (truncated)");
    out.resize(output.pos);
    return out;
}

} // namespace

bool TmxDecompressor::Known(std::string_view compression) {
    return compression == "zlib" || compression == "gzip" || compression == "zstd";
}

std::vector<std::uint8_t> TmxDecompressor::Unpack(std::string_view compression,
                                                  const std::vector<std::uint8_t>& packed, std::size_t maxBytes) {
    if (compression == "zstd") return UnpackZstd(packed, maxBytes);
    return UnpackZlib(compression, packed, maxBytes);
}

} // namespace nr
