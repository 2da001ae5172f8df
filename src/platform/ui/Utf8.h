#pragma once
// Small UTF-8 helpers for text widgets: characters are counted and cut as code points, never in the
// middle of a multi-byte sequence. Malformed bytes count as one character each.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace nr::utf8 {

// Length in bytes of the sequence that starts at s[i] (1 for a stray or malformed byte).
size_t SequenceLength(std::string_view s, size_t i);
// Number of characters.
size_t Length(std::string_view s);
// The first `count` characters.
std::string_view Prefix(std::string_view s, size_t count);
// Removes the last character (a Backspace); no-op on an empty text.
void PopBack(std::string& s);
// Decodes the character at s[i] and advances i; malformed bytes decode as U+FFFD.
uint32_t Next(std::string_view s, size_t& i);

}  // namespace nr::utf8
