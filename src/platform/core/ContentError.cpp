/*
 * Builds the one-line message of a content error while file() and problem() keep the original
 * text, uncleaned and uncut.
 */
#include "platform/core/ContentError.h"

namespace nr {

namespace {

std::string Compose(std::string_view file, std::string_view problem) {
    std::string text = ContentError::OneLine(file, 400);
    text += ": ";
    text += ContentError::OneLine(problem, 400);
    return text;
}

} // namespace

ContentError::ContentError(std::string_view file, std::string_view problem)
    : std::runtime_error(Compose(file, problem)), file_(file), problem_(problem) {}

std::string ContentError::OneLine(std::string_view text, std::size_t maxLength) {
    std::string out;
    out.reserve(text.size() < maxLength ? text.size() : maxLength + 3);
    for (char c : text) {
        if (out.size() >= maxLength) {
            out += "...";
            break;
        }
        // Unsigned, since where plain char is signed the bytes of UTF-8 text from 0x80 up would be
        // negative and turn into spaces.
        const auto byte = static_cast<unsigned char>(c);
        out += (byte < 0x20 || byte == 0x7f) ? ' ' : c;
    }
    return out;
}

} // namespace nr
