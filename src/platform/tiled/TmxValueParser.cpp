/*
 * Turns the text of a single value into a number, boolean or colour, or into nullopt when the text
 * does not match in full. The numeric parsers share ParseWhole, which trims the text and then
 * demands that std::from_chars consume all that remains. Bool and Color trim for themselves and
 * compare the characters directly. No state is kept between calls, so a failure carries no reason
 * and callers add their own context.
 */
#include "platform/tiled/TmxValueParser.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace nr {

namespace {

bool IsValueSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
    text = TmxValueParser::Trim(text);
    if (text.empty()) return std::nullopt;
    T value{};
    const char* end = text.data() + text.size();
    // from_chars takes no leading '+' and stops at the first character it cannot use, so "12px"
    // leaves ptr short of end and is rejected. A number too large for T is reported through ec
    // instead.
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

} // namespace

std::string_view TmxValueParser::Trim(std::string_view text) {
    while (!text.empty() && IsValueSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsValueSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<std::int64_t> TmxValueParser::Integer(std::string_view text) {
    return ParseWhole<std::int64_t>(text);
}

std::optional<int> TmxValueParser::Int(std::string_view text) {
    return ParseWhole<int>(text);
}

std::optional<std::uint32_t> TmxValueParser::Uint32(std::string_view text) {
    // from_chars for unsigned types rejects a leading '-', as wanted.
    return ParseWhole<std::uint32_t>(text);
}

std::optional<double> TmxValueParser::Float(std::string_view text) {
    text = Trim(text);
    // from_chars also accepts "inf", "nan" and hex-free forms like "1e5"; only finite values
    // are meaningful here.
    auto value = ParseWhole<double>(text);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<bool> TmxValueParser::Bool(std::string_view text) {
    text = Trim(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

std::optional<TmxColor> TmxValueParser::Color(std::string_view text) {
    text = Trim(text);
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint8_t channels[4] = {255, 0, 0, 0}; // a, r, g, b
    // Six digits skip the alpha slot, which keeps its 255. For "FF8000" the pair at i = 2 goes to
    // channels[1 + 1], so the result is r 255, g 128, b 0.
    const std::size_t first = text.size() == 8 ? 0 : 1;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[first + i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return TmxColor{channels[1], channels[2], channels[3], channels[0]};
}

} // namespace nr
