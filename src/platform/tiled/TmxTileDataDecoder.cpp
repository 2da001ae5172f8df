/*
 * Decodes the cells of a tile layer into a flat list of raw gids. Both public entry points lead to
 * DecodeNode, which reads compression and encoding from <data> and picks the CSV, Base64 or XML
 * decoder for the node that holds the cells. Each decoder compares its final count with cellCount,
 * so a layer that is too short or too long ends in an error instead of a result. Cell text may be
 * spread over several text and CDATA children, so the CSV and Base64 decoders carry their state
 * from one child to the next.
 */
#include "platform/tiled/TmxTileDataDecoder.h"

#include "platform/tiled/TmxDecompressor.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

namespace nr {

namespace {

bool IsTmxSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// Gives the 6-bit value of a Base64 digit, or -1 for other characters. '=' also gives -1, so the
// caller has to handle padding before calling this.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

// Capacity to reserve: never more than the text could hold, so that a tiny file claiming a
// huge layer does not allocate for it.
std::size_t ReserveFor(pugi::xml_node data, std::size_t cellCount, std::size_t charsPerCell) {
    std::size_t length = 0;
    for (pugi::xml_node child : data.children()) {
        if (IsText(child)) length += std::string_view(child.value()).size();
    }
    // The extra 1 covers the last cell, which has no separator after it: "1,2,3" has 5 characters,
    // and 5 / 2 + 1 = 3 cells.
    return std::min(cellCount, length / charsPerCell + 1);
}

// Counts the line breaks ahead of `pos` within one text node; callers hand the result to Fail
// together with that node.
int LinesBefore(std::string_view text, std::size_t pos) {
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// "<layer 'Ground'>", or "<layer 'Ground'> chunk at 16, -16" for the chunks of infinite maps.
std::string Where(pugi::xml_node node) {
    // The layer is the parent of <data>, but a chunk lies inside <data>, so from there it is two
    // levels up.
    if (std::string_view(node.name()) != "chunk") return TmxXmlFile::Describe(node.parent());
    return TmxXmlFile::Describe(node.parent().parent()) + " chunk at " + node.attribute("x").value() + ", " +
           node.attribute("y").value();
}

// With `atLeast` set, decoding stopped at the first surplus cell and the real total is unknown, so
// the message says "more than".
std::string CountProblem(pugi::xml_node node, std::size_t found, std::size_t expected, bool atLeast) {
    return Where(node) + ": tile data has " + std::string(atLeast ? "more than " : "") + std::to_string(found) +
           " cells, expected " + std::to_string(expected) + " (width x height)";
}

// `found` is text so that a caller can pass "more than 400" as well as an exact number.
std::string ByteProblem(pugi::xml_node node, std::string_view found, std::size_t cellCount) {
    return Where(node) + ": Base64 tile data has " + std::string(found) + " bytes, expected " +
           std::to_string(cellCount * 4) + " (" + std::to_string(cellCount) + " cells of 4 bytes)";
}

// Text children must be the only content.
void CheckNoElements(const TmxXmlFile& file, pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
        // Comments and other nodes that are not elements pass here and are skipped by the
        // decoders.
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "chunk") {
            file.Fail(child, "<chunk> tile data in a map that is not infinite");
        }
        file.Fail(child, "unexpected " + TmxXmlFile::Describe(child) + " inside encoded <data>");
    }
}

} // namespace

std::vector<std::uint32_t> TmxTileDataDecoder::Decode(const TmxXmlFile& file, pugi::xml_node data,
                                                      std::size_t cellCount) {
    // Here <data> both carries the encoding attributes and holds the cells.
    return DecodeNode(file, data, data, cellCount);
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeChunk(const TmxXmlFile& file, pugi::xml_node data,
                                                           pugi::xml_node chunk, std::size_t cellCount) {
    return DecodeNode(file, data, chunk, cellCount);
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeNode(const TmxXmlFile& file, pugi::xml_node data,
                                                          pugi::xml_node node, std::size_t cellCount) {
    const std::string_view compression = file.StringOr(data, "compression");
    if (!compression.empty() && !TmxDecompressor::Known(compression)) {
        file.Fail(data, "unknown tile data compression " + TmxXmlFile::Quote(compression) +
                            " (expected zlib, gzip or zstd)");
    }
    const std::string_view encoding = file.StringOr(data, "encoding");
    // Only the Base64 decoder takes a compression, so CSV or XML cells that claim one are rejected
    // here instead of having the attribute ignored.
    if (!compression.empty() && encoding != "base64") {
        file.Fail(data, "compressed tile data must be Base64-encoded");
    }
    if (encoding == "csv") return DecodeCsv(file, node, cellCount);
    if (encoding == "base64") return DecodeBase64(file, node, compression, cellCount);
    if (encoding.empty()) return DecodeXml(file, node, cellCount);
    file.Fail(data, "unsupported tile data encoding " + TmxXmlFile::Quote(encoding) +
                        " (expected csv or base64)");
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeCsv(const TmxXmlFile& file, pugi::xml_node data,
                                                         std::size_t cellCount) {
    CheckNoElements(file, data);
    std::vector<std::uint32_t> gids;
    // A CSV cell takes at least two characters, a digit and its comma, except for the last one.
    gids.reserve(ReserveFor(data, cellCount, 2));
    // These two flags form the parser's state. expectCell is true where a number may start and
    // turns false right after one, which catches both "1 2" and "1,,2". They live outside the
    // child loop, so a comma may end one text node and its next cell start the following one.
    bool expectCell = true;   // at the start, or just after a comma
    bool sawComma = false;
    for (pugi::xml_node child : data.children()) {
        if (!IsText(child)) continue;
        const std::string_view text = child.value();
        std::size_t i = 0;
        while (i < text.size()) {
            const char c = text[i];
            if (IsTmxSpace(c)) {
                ++i;
            } else if (c >= '0' && c <= '9') {
                if (!expectCell) {
                    file.Fail(child, "missing comma between cells in CSV tile data", LinesBefore(text, i));
                }
                std::uint64_t value = 0;
                const std::size_t start = i;
                while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                    value = value * 10 + static_cast<std::uint64_t>(text[i] - '0');
                    // Checking after each digit keeps the 64-bit value far from overflow, however
                    // long the digit run is. 4294967295 passes, while 4294967296 fails on its last
                    // digit.
                    if (value > 0xFFFFFFFFu) {
                        file.Fail(child, "gid " + TmxXmlFile::Quote(text.substr(start, 20)) +
                                             " in CSV tile data is out of range", LinesBefore(text, i));
                    }
                    ++i;
                }
                // Checked before the append, so the list stops at cellCount even when the text
                // goes on much longer.
                if (gids.size() == cellCount) {
                    file.Fail(data, CountProblem(data, cellCount, cellCount, true));
                }
                gids.push_back(static_cast<std::uint32_t>(value));
                expectCell = false;
            } else if (c == ',') {
                if (expectCell) file.Fail(child, "empty cell in CSV tile data", LinesBefore(text, i));
                expectCell = true;
                sawComma = true;
                ++i;
            } else {
                file.Fail(child, "invalid character " + TmxXmlFile::Quote(text.substr(i, 1)) +
                                     " in CSV tile data", LinesBefore(text, i));
            }
        }
    }
    // sawComma tells "1,2," from data with no cells at all; the latter goes on to the count check
    // and is reported as 0 cells.
    if (expectCell && sawComma) file.Fail(data, "CSV tile data ends with a comma");
    if (gids.size() != cellCount) file.Fail(data, CountProblem(data, gids.size(), cellCount, false));
    return gids;
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeBase64(const TmxXmlFile& file, pugi::xml_node data,
                                                            std::string_view compression, std::size_t cellCount) {
    CheckNoElements(file, data);
    const std::size_t byteCount = cellCount * 4; // cellCount is capped far below SIZE_MAX / 4
    // Uncompressed data can be no longer than the layer; compressed data rarely grows beyond it.
    const std::size_t maxPacked = compression.empty() ? byteCount : byteCount + 1024;
    std::vector<std::uint8_t> bytes;
    // The units here are bytes. Base64 text decodes to fewer bytes than it has characters, so one
    // character per byte is an upper bound.
    bytes.reserve(std::min(maxPacked, ReserveFor(data, maxPacked, 1)));
    // Each digit adds 6 bits at the bottom of `bits`, and a byte is taken from the top once 8 or
    // more are waiting. For "AQAAAA==", A and Q give 000000 010000: the first 8 bits are byte 1
    // and 4 bits stay for the next. The whole text gives bytes 1, 0, 0, 0, which is gid 1.
    std::uint32_t bits = 0;
    int bitCount = 0;
    bool padded = false;
    for (pugi::xml_node child : data.children()) {
        if (!IsText(child)) continue;
        const std::string_view text = child.value();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (IsTmxSpace(c)) continue;
            if (c == '=') {
                // After the first '=' only whitespace and further '=' are accepted; a later digit
                // fails as an invalid character.
                padded = true;
                continue;
            }
            const int value = Base64Value(c);
            if (value < 0 || padded) {
                file.Fail(child, "invalid character " + TmxXmlFile::Quote(text.substr(i, 1)) +
                                     " in Base64 tile data", LinesBefore(text, i));
            }
            bits = (bits << 6) | static_cast<std::uint32_t>(value);
            bitCount += 6;
            if (bitCount < 8) continue;
            bitCount -= 8;
            // Tested before the append, so memory use stays within maxPacked whatever the length
            // of the text.
            if (bytes.size() == maxPacked) {
                file.Fail(data, compression.empty() ? ByteProblem(data, "more than " + std::to_string(byteCount), cellCount)
                                                    : Where(data) + ": compressed tile data is longer than the layer");
            }
            bytes.push_back(static_cast<std::uint8_t>((bits >> bitCount) & 0xFFu));
            // Drops the bits already written out. At most 4 remain, so the next shifts stay well
            // inside 32 bits.
            bits &= (1u << bitCount) - 1u;
        }
    }
    if (!compression.empty()) {
        try {
            // Replaces the packed bytes with the unpacked ones, so the size check below serves
            // both cases. Runtime errors are turned into file errors that name the layer and the
            // compression.
            bytes = TmxDecompressor::Unpack(compression, bytes, byteCount);
        } catch (const std::runtime_error& error) {
            file.Fail(data, Where(data) + ": " + std::string(compression) + " tile data " + error.what());
        }
    }
    // The size must match exactly, since the loop below reads four bytes per cell without a bounds
    // check.
    if (bytes.size() != byteCount) file.Fail(data, ByteProblem(data, std::to_string(bytes.size()), cellCount));
    std::vector<std::uint32_t> gids(cellCount);
    for (std::size_t i = 0; i < cellCount; ++i) {
        // Builds each gid with shifts, so the result does not depend on the byte order of the
        // machine: 01 00 00 80 gives 0x80000001. The casts come before the shifts because a plain
        // byte would be promoted to a signed int.
        gids[i] = static_cast<std::uint32_t>(bytes[4 * i]) | static_cast<std::uint32_t>(bytes[4 * i + 1]) << 8 |
                  static_cast<std::uint32_t>(bytes[4 * i + 2]) << 16 | static_cast<std::uint32_t>(bytes[4 * i + 3]) << 24;
    }
    return gids;
}

// Takes one cell per <tile> in document order. A <tile> without a gid still counts and gives 0,
// the empty cell, while comments are skipped.
std::vector<std::uint32_t> TmxTileDataDecoder::DecodeXml(const TmxXmlFile& file, pugi::xml_node data,
                                                         std::size_t cellCount) {
    std::vector<std::uint32_t> gids;
    for (pugi::xml_node child : data.children()) {
        if (child.type() == pugi::node_element) {
            const std::string_view name = child.name();
            if (name == "chunk") file.Fail(child, "<chunk> tile data in a map that is not infinite");
            if (name != "tile") file.Fail(child, "unexpected " + TmxXmlFile::Describe(child) + " in <data>");
            if (gids.size() == cellCount) file.Fail(data, CountProblem(data, cellCount, cellCount, true));
            gids.push_back(file.Uint32Or(child, "gid", 0));
        } else if (IsText(child)) {
            file.Fail(data, "tile data without encoding must be <tile> elements (is the encoding attribute missing?)");
        }
    }
    if (gids.size() != cellCount) file.Fail(data, CountProblem(data, gids.size(), cellCount, false));
    return gids;
}

} // namespace nr
