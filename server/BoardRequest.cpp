/*
 * Turns a raw request target into a BoardRequest, checking each field on the way. The path is
 * split on "/" while still escaped, and only then are the name and text decoded, so an escaped
 * slash cannot shift the segments. A request starts as NotFound, becomes Add or Read once its
 * operation is recognised, and falls to Bad when a later check fails. Callers must look at the
 * kind before using the fields, because a Bad request may be only partly filled.
 */
#include "BoardRequest.h"

#include <vector>

namespace nr::board {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The caller must have checked the leading "/", since an empty path would make substr throw. Empty
// segments are kept: "/abc/pipe/0/" gives "abc", "pipe", "0" and "", so a trailing slash counts as
// a segment. The views point into the path and must not outlive it.
std::vector<std::string_view> SplitSegments(std::string_view path) {
  std::vector<std::string_view> out;
  std::size_t begin = 1;  // after the leading "/"
  while (true) {
    std::size_t slash = path.find('/', begin);
    out.push_back(path.substr(begin, slash == std::string_view::npos ? std::string_view::npos : slash - begin));
    if (slash == std::string_view::npos) break;
    begin = slash + 1;
  }
  return out;
}

bool IsCodeChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// A whole number written with decimal digits only (no sign, no spaces), within [0, max].
bool ParseWhole(std::string_view s, std::int64_t max, std::int64_t& out) {
  // Ten digits reach at most 9,999,999,999, so the sum below cannot overflow 64 bits before it is
  // compared with max. Leading zeros pass, but they count towards the ten.
  if (s.empty() || s.size() > 10) return false;
  std::int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v > max) return false;
  out = v;
  return true;
}

// A name or text: decoded, valid UTF-8, within its length, free of the answer format's
// separators ("|", line breaks), other control characters and path separators.
bool DecodeField(std::string_view raw, std::size_t maxLength, bool allowEmpty, std::string& out) {
  if (!PercentDecode(raw, out)) return false;
  // The length is counted in decoded bytes, not characters: "%C3%A9" is one letter and counts as
  // two.
  if (out.size() > maxLength || (!allowEmpty && out.empty())) return false;
  // Unsigned, because bytes of multi-byte characters could otherwise be negative and be taken for
  // control characters.
  for (unsigned char c : out) {
    if (c < 0x20 || c == 0x7f || c == '|' || c == '/' || c == '\\') return false;
  }
  return IsValidUtf8(out);
}

// The code and the writes flag survive, so the service can still tell an unknown code from a known
// one with bad fields.
BoardRequest Bad(BoardRequest r, std::string why) {
  r.kind = BoardRequest::Kind::Bad;
  r.error = std::move(why);
  return r;
}

}  // namespace

bool PercentDecode(std::string_view in, std::string& out) {
  out.clear();
  out.reserve(in.size());
  for (std::size_t i = 0; i < in.size(); ++i) {
    if (in[i] != '%') {
      out.push_back(in[i]);
      continue;
    }
    // Both hex digits must be present: "%4" fails here, while "%41" gives 4 * 16 + 1 = 65, the
    // letter A.
    if (i + 2 >= in.size()) return false;
    int hi = HexDigitValue(in[i + 1]);
    int lo = HexDigitValue(in[i + 2]);
    if (hi < 0 || lo < 0) return false;
    out.push_back(static_cast<char>(hi * 16 + lo));
    i += 2;
  }
  return true;
}

bool IsValidUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    std::size_t len;
    std::uint32_t cp;
    if (c < 0x80) { ++i; continue; }
    // The lead byte's high bits give the length and its low bits start the value. For C3 A9, cp
    // starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
    if ((c & 0xe0) == 0xc0) { len = 2; cp = c & 0x1f; }
    else if ((c & 0xf0) == 0xe0) { len = 3; cp = c & 0x0f; }
    else if ((c & 0xf8) == 0xf0) { len = 4; cp = c & 0x07; }
    else return false;
    if (i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xc0) != 0x80) return false;
      cp = (cp << 6) | (cc & 0x3f);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr std::uint32_t kMinForLength[5] = {0, 0, 0x80, 0x800, 0x10000};
    // The table is indexed by length: C0 AF would decode to 0x2F, below the two-byte minimum of
    // 0x80, and is refused.
    if (cp < kMinForLength[len] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
    i += len;
  }
  return true;
}

BoardRequest ParseBoardRequest(std::string_view target) {
  BoardRequest r;
  std::size_t query = target.find('?');
  if (query != std::string_view::npos) target = target.substr(0, query);
  if (target.empty() || target[0] != '/') {
    r.error = "not a board path";
    return r;
  }
  std::vector<std::string_view> seg = SplitSegments(target);
  if (seg.size() < 2) {
    r.error = "not a board path";
    return r;
  }
  // The code must be a plain token; anything else cannot name a board.
  if (seg[0].empty() || seg[0].size() > kMaxCodeLength) {
    r.error = "unknown board";
    return r;
  }
  for (char c : seg[0]) {
    if (!IsCodeChar(c)) {
      r.error = "unknown board";
      return r;
    }
  }
  r.code = std::string(seg[0]);
  if (seg[1] == "add-pipe") {
    r.kind = BoardRequest::Kind::Add;
    // Set before any field check, so that even a malformed add is looked up among the private
    // codes.
    r.writes = true;
    if (seg.size() != 6) return Bad(std::move(r), "an add request has a name, a score, seconds and a text");
    if (!DecodeField(seg[2], kMaxNameLength, false, r.name)) return Bad(std::move(r), "bad name");
    if (!ParseWhole(seg[3], kMaxScore, r.score)) return Bad(std::move(r), "bad score");
    if (!ParseWhole(seg[4], kMaxSeconds, r.seconds)) return Bad(std::move(r), "bad seconds");
    if (!DecodeField(seg[5], kMaxTextLength, true, r.text)) return Bad(std::move(r), "bad text");
    return r;
  }
  if (seg[1] == "pipe") {
    r.kind = BoardRequest::Kind::Read;
    if (seg.size() != 4) return Bad(std::move(r), "a read request has a start and a count");
    if (!ParseWhole(seg[2], kMaxStart, r.start)) return Bad(std::move(r), "bad start");
    // ParseWhole accepts zero, so an empty page has to be refused separately.
    if (!ParseWhole(seg[3], kMaxCount, r.count) || r.count == 0) return Bad(std::move(r), "bad count");
    return r;
  }
  r.code.clear();
  r.error = "unknown operation";
  return r;
}

}  // namespace nr::board
