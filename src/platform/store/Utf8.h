#pragma once

#include <string>
#include <string_view>

namespace nr::store {

// True when `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing above U+10FFFF).
bool IsValidUtf8(std::string_view text);

// `text` with every ill-formed sequence replaced by U+FFFD, one replacement per maximal
// ill-formed subpart (the usual substitution practice). Well-formed input comes back unchanged.
std::string SanitizeUtf8(std::string_view text);

// `text` made fit for a one-line message: well-formed UTF-8 with every control character
// (line breaks included) replaced by '?'.
std::string PrintableLine(std::string_view text);

}  // namespace nr::store
