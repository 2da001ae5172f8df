#include "platform/tiled/TmxTileDataDecoder.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace nr {

namespace {

bool IsTmxSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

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
    return std::min(cellCount, length / charsPerCell + 1);
}

int LinesBefore(std::string_view text, std::size_t pos) {
    return static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

std::string CountProblem(pugi::xml_node data, std::size_t found, std::size_t expected, bool atLeast) {
    return TmxXmlFile::Describe(data.parent()) + ": tile data has " + std::string(atLeast ? "more than " : "") +
           std::to_string(found) + " cells, expected " + std::to_string(expected) + " (layer width x height)";
}

// Text children must be the only content; anything else is reported, chunks specially.
void CheckNoElements(const TmxXmlFile& file, pugi::xml_node data) {
    for (pugi::xml_node child : data.children()) {
        if (child.type() != pugi::node_element) continue;
        if (std::string_view(child.name()) == "chunk") {
            file.Fail(child, "chunked tile data (infinite maps) is not supported");
        }
        file.Fail(child, "unexpected " + TmxXmlFile::Describe(child) + " inside encoded <data>");
    }
}

} // namespace

std::vector<std::uint32_t> TmxTileDataDecoder::Decode(const TmxXmlFile& file, pugi::xml_node data,
                                                      std::size_t cellCount) {
    const std::string_view compression = file.StringOr(data, "compression");
    if (!compression.empty()) {
        if (compression == "zlib" || compression == "gzip" || compression == "zstd") {
            file.Fail(data, "compressed tile data (" + std::string(compression) +
                                ") is not supported; save the map with CSV or uncompressed Base64 layers");
        }
        file.Fail(data, "unknown tile data compression " + TmxXmlFile::Quote(compression));
    }
    const std::string_view encoding = file.StringOr(data, "encoding");
    if (encoding == "csv") return DecodeCsv(file, data, cellCount);
    if (encoding == "base64") return DecodeBase64(file, data, cellCount);
    if (encoding.empty()) return DecodeXml(file, data, cellCount);
    file.Fail(data, "unsupported tile data encoding " + TmxXmlFile::Quote(encoding) +
                        " (expected csv or base64)");
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeCsv(const TmxXmlFile& file, pugi::xml_node data,
                                                         std::size_t cellCount) {
    CheckNoElements(file, data);
    std::vector<std::uint32_t> gids;
    gids.reserve(ReserveFor(data, cellCount, 2));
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
                    if (value > 0xFFFFFFFFu) {
                        file.Fail(child, "gid " + TmxXmlFile::Quote(text.substr(start, 20)) +
                                             " in CSV tile data is out of range", LinesBefore(text, i));
                    }
                    ++i;
                }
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
    if (expectCell && sawComma) file.Fail(data, "CSV tile data ends with a comma");
    if (gids.size() != cellCount) file.Fail(data, CountProblem(data, gids.size(), cellCount, false));
    return gids;
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeBase64(const TmxXmlFile& file, pugi::xml_node data,
                                                            std::size_t cellCount) {
    CheckNoElements(file, data);
    const std::size_t byteCount = cellCount * 4; // cellCount is capped far below SIZE_MAX / 4
    std::vector<std::uint32_t> gids;
    gids.reserve(ReserveFor(data, cellCount, 5));
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::uint32_t gid = 0;
    std::size_t bytes = 0;
    bool padded = false;
    for (pugi::xml_node child : data.children()) {
        if (!IsText(child)) continue;
        const std::string_view text = child.value();
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (IsTmxSpace(c)) continue;
            if (c == '=') {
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
            const std::uint32_t byte = (bits >> bitCount) & 0xFFu;
            bits &= (1u << bitCount) - 1u;
            if (bytes == byteCount) {
                file.Fail(data, TmxXmlFile::Describe(data.parent()) + ": Base64 tile data has more than " + std::to_string(byteCount) +
                                    " bytes, expected " + std::to_string(byteCount) + " (" +
                                    std::to_string(cellCount) + " cells of 4 bytes)");
            }
            gid |= byte << (8 * (bytes % 4));
            ++bytes;
            if (bytes % 4 == 0) {
                gids.push_back(gid);
                gid = 0;
            }
        }
    }
    if (bytes != byteCount) {
        file.Fail(data, TmxXmlFile::Describe(data.parent()) + ": Base64 tile data has " + std::to_string(bytes) + " bytes, expected " +
                            std::to_string(byteCount) + " (" + std::to_string(cellCount) +
                            " cells of 4 bytes)");
    }
    return gids;
}

std::vector<std::uint32_t> TmxTileDataDecoder::DecodeXml(const TmxXmlFile& file, pugi::xml_node data,
                                                         std::size_t cellCount) {
    std::vector<std::uint32_t> gids;
    for (pugi::xml_node child : data.children()) {
        if (child.type() == pugi::node_element) {
            const std::string_view name = child.name();
            if (name == "chunk") file.Fail(child, "chunked tile data (infinite maps) is not supported");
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
