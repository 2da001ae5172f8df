/*
 * Walks UTF-8 text one character at a time. SequenceLength decides how long each step is and the
 * other functions advance by its result, so counting, cutting, deleting and decoding agree on
 * where characters begin.
 */
#include "platform/ui/Utf8.h"

namespace nr::utf8 {

namespace {
bool Continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t ExpectedLength(unsigned char c) {
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) return 2;
  if ((c & 0xF0) == 0xE0) return 3;
  if ((c & 0xF8) == 0xF0) return 4;
  return 1;
}
}  // namespace

// The caller must keep i below s.size(), since s[i] is read before any check. A sequence cut short
// by the end of the text is stepped through byte by byte.
size_t SequenceLength(std::string_view s, size_t i) {
  const size_t n = ExpectedLength(static_cast<unsigned char>(s[i]));
  if (n == 1 || i + n > s.size()) return 1;
  for (size_t k = 1; k < n; ++k)
    if (!Continuation(static_cast<unsigned char>(s[i + k]))) return 1;
  return n;
}

size_t Length(std::string_view s) {
  size_t count = 0;
  for (size_t i = 0; i < s.size(); i += SequenceLength(s, i)) ++count;
  return count;
}

std::string_view Prefix(std::string_view s, size_t count) {
  size_t i = 0;
  for (size_t k = 0; k < count && i < s.size(); ++k) i += SequenceLength(s, i);
  return s.substr(0, i);
}

void PopBack(std::string& s) {
  if (s.empty()) return;
  // Walks from the front, so that the cut falls on the same boundaries that Length and Prefix use.
  size_t last = 0;
  for (size_t i = 0; i < s.size(); i += SequenceLength(s, i)) last = i;
  s.erase(last);
}

uint32_t Next(std::string_view s, size_t& i) {
  const size_t n = SequenceLength(s, i);
  const auto c0 = static_cast<unsigned char>(s[i]);
  uint32_t cp = 0xFFFD;
  if (n == 1) {
    if (c0 < 0x80) cp = c0;
  } else {
    // The lead byte of an n-byte sequence keeps its low bits only: for n = 3 the mask is 0xFF >> 4
    // = 0x0F, so E2 82 AC builds up as 0x2, 0x82, 0x20AC.
    cp = c0 & (0xFF >> (n + 1));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  }
  i += n;
  return cp;
}

}  // namespace nr::utf8
