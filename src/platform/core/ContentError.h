#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace nr {

// Raised when a content file (map, tileset, scene...) cannot be used. what() is always a
// single line of the form "<file>: <problem>", ready to print on stderr as is.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view file, std::string_view problem);

    const std::string& file() const noexcept { return file_; }
    const std::string& problem() const noexcept { return problem_; }

    // Makes any text safe to embed in a one-line message: line breaks and other control
    // characters become spaces, and text longer than maxLength is cut with "...".
    static std::string OneLine(std::string_view text, std::size_t maxLength = 200);

private:
    std::string file_;
    std::string problem_;
};

} // namespace nr
