/*
 * Loads one XML document and hands out attribute values that are already checked, throwing
 * ContentError when something is wrong. Both constructors fill text_ first and then call
 * ParseText, which gives that text to pugixml. text_ is kept after parsing because LineOf counts
 * its newlines to turn a node's offset into a line number. The accessors look an attribute up,
 * convert it with TmxValueParser where needed, and report bad values through FailAttribute and the
 * Fail overloads.
 */
#include "platform/tiled/TmxXmlFile.h"

#include "platform/core/ContentError.h"
#include "platform/tiled/TmxValueParser.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace nr {

namespace {

// Runs in the initializer list before text_ exists, so it throws ContentError directly instead of
// going through Fail. The size is checked before the stream is opened, which keeps an oversized
// file from being read into memory.
std::string ReadWholeFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec || !std::filesystem::exists(status)) throw ContentError(name, "file not found");
    if (!std::filesystem::is_regular_file(status)) throw ContentError(name, "not a regular file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) throw ContentError(name, "cannot read file: " + ec.message());
    if (size > TmxXmlFile::kMaxFileSize) {
        throw ContentError(name, "file is too large (" + std::to_string(size) + " bytes)");
    }
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(name, "cannot open file");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw ContentError(name, "cannot read file");
    return text;
}

} // namespace

TmxXmlFile::TmxXmlFile(const std::filesystem::path& file) : file_(file), text_(ReadWholeFile(file)) {
    ParseText();
}

// The text is copied into text_, so the caller's buffer need not outlive this call.
TmxXmlFile::TmxXmlFile(const std::filesystem::path& file, std::string_view text)
    : file_(file), text_(text) {
    if (text_.size() > kMaxFileSize) Fail("file is too large (" + std::to_string(text_.size()) + " bytes)");
    ParseText();
}

void TmxXmlFile::ParseText() {
    // Text made only of whitespace is caught here, so it gets a plainer message than an XML parse
    // error.
    if (TmxValueParser::Trim(text_).empty()) Fail("file is empty");
    // Tiled writes UTF-8; fixing the encoding keeps pugixml's offsets equal to offsets in text_.
    const pugi::xml_parse_result result =
        document_.load_buffer(text_.data(), text_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (result) return;
    const std::size_t offset =
        result.offset < 0 ? 0 : std::min(static_cast<std::size_t>(result.offset), text_.size());
    const auto line = 1 + std::count(text_.begin(), text_.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
    // The column is not given, only the line. In a text of 100 bytes, an offset of 98 or more also
    // gets the hint about truncation.
    std::string problem = "line " + std::to_string(line) + ": invalid XML: " + result.description();
    // pugixml reports a document that stops early as an error at (or next to) its very end.
    if (offset + 2 >= text_.size()) problem += " (is the file truncated?)";
    Fail(problem);
}

// Works on the path text alone, without looking at the disk. In "maps/a.tmx", the path
// "../tiles/b.tsx" becomes "tiles/b.tsx"; an absolute path ignores the folder and is only
// normalized.
std::filesystem::path TmxXmlFile::Resolve(std::string_view relative) const {
    if (relative.empty()) return {};
    const std::filesystem::path path(relative);
    if (path.is_absolute()) return path.lexically_normal();
    return (file_.parent_path() / path).lexically_normal();
}

pugi::xml_node TmxXmlFile::Root(std::string_view name) const {
    const pugi::xml_node root = document_.document_element();
    if (!root) Fail("no root element");
    if (name != root.name()) {
        Fail(root, "root element is <" + ContentError::OneLine(root.name(), 40) + ">, expected <" +
                       std::string(name) + ">");
    }
    return root;
}

void TmxXmlFile::Fail(std::string_view problem) const { throw ContentError(file_.string(), problem); }

void TmxXmlFile::Fail(pugi::xml_node node, std::string_view problem, int extraLines) const {
    const int line = LineOf(node);
    if (line <= 0) Fail(problem);
    Fail("line " + std::to_string(line + extraLines) + ": " + std::string(problem));
}

// offset_debug gives a negative value when it has no position, for example for a null node. Other
// offsets index text_ directly because ParseText loads it as UTF-8 with no conversion. Each call
// scans from the start of the text, so its cost grows with the node's position.
int TmxXmlFile::LineOf(pugi::xml_node node) const {
    const std::ptrdiff_t offset = node.offset_debug();
    if (offset < 0 || static_cast<std::size_t>(offset) > text_.size()) return 0;
    return 1 + static_cast<int>(std::count(text_.begin(), text_.begin() + offset, '\n'));
}

std::string TmxXmlFile::Describe(pugi::xml_node node) {
    std::string text = "<";
    text += ContentError::OneLine(node.name(), 40);
    // pugixml returns an empty string, not null, for a missing attribute, so the dereference below
    // is valid and an unnamed element is described by its tag alone.
    const char* name = node.attribute("name").value();
    if (*name) text += " " + Quote(name);
    text += ">";
    return text;
}

std::string TmxXmlFile::Quote(std::string_view value) {
    return "'" + ContentError::OneLine(value, 60) + "'";
}

void TmxXmlFile::FailAttribute(pugi::xml_node node, const char* name, std::string_view value,
                               std::string_view expected) const {
    Fail(node, Describe(node) + ": attribute '" + name + "' must be " + std::string(expected) + ", got " +
                   Quote(value));
}

// An attribute that is present but empty passes. The returned view points into document_, so it
// must not be used after this object is destroyed.
std::string_view TmxXmlFile::RequireString(pugi::xml_node node, const char* name) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) Fail(node, Describe(node) + ": missing attribute '" + name + "'");
    return attribute.value();
}

// Only a missing attribute selects the fallback; an empty one yields an empty view. A fallback
// view is returned as it is, so its characters must outlive the caller's use of the result.
std::string_view TmxXmlFile::StringOr(pugi::xml_node node, const char* name, std::string_view fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? std::string_view(attribute.value()) : fallback;
}

// Both bounds are inclusive. Text that does not fit an int already fails the first check, so the
// range message appears only for values that parsed.
int TmxXmlFile::RequireInt(pugi::xml_node node, const char* name, int min, int max) const {
    const std::string_view text = RequireString(node, name);
    const auto value = TmxValueParser::Int(text);
    if (!value) FailAttribute(node, name, text, "an integer");
    if (*value < min || *value > max) {
        FailAttribute(node, name, text, "in " + std::to_string(min) + ".." + std::to_string(max));
    }
    return *value;
}

// The fallback is not checked against min and max, so a caller can pass a value outside the range
// to recognise a missing attribute.
int TmxXmlFile::IntOr(pugi::xml_node node, const char* name, int fallback, int min, int max) const {
    if (!node.attribute(name)) return fallback;
    return RequireInt(node, name, min, max);
}

// As in FloatOr and BoolOr, the fallback covers a missing attribute only: an empty value does not
// parse and therefore fails.
std::uint32_t TmxXmlFile::Uint32Or(pugi::xml_node node, const char* name, std::uint32_t fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const auto value = TmxValueParser::Uint32(attribute.value());
    if (!value) FailAttribute(node, name, attribute.value(), "an unsigned 32-bit integer");
    return *value;
}

double TmxXmlFile::FloatOr(pugi::xml_node node, const char* name, double fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const auto value = TmxValueParser::Float(attribute.value());
    if (!value) FailAttribute(node, name, attribute.value(), "a number");
    return *value;
}

bool TmxXmlFile::BoolOr(pugi::xml_node node, const char* name, bool fallback) const {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    const auto value = TmxValueParser::Bool(attribute.value());
    if (!value) FailAttribute(node, name, attribute.value(), "0 or 1");
    return *value;
}

} // namespace nr
