#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace nr {

// One parsed XML file of a Tiled map (.tmx or .tsx), with the checked attribute accessors the
// loader uses. Every failure throws ContentError naming this file and, where known, the line.
class TmxXmlFile {
public:
    // Largest file accepted; real maps are far smaller.
    static constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

    // Reads and parses the file.
    explicit TmxXmlFile(const std::filesystem::path& file);
    // Parses text as the contents of `file`.
    TmxXmlFile(const std::filesystem::path& file, std::string_view text);

    TmxXmlFile(const TmxXmlFile&) = delete;
    TmxXmlFile& operator=(const TmxXmlFile&) = delete;

    const std::filesystem::path& Path() const noexcept { return file_; }
    // A path written in this file, resolved against its folder (empty stays empty).
    std::filesystem::path Resolve(std::string_view relative) const;

    // The document element, which must be called `name`.
    pugi::xml_node Root(std::string_view name) const;

    [[noreturn]] void Fail(std::string_view problem) const;
    // Fails at the line of `node`, plus `extraLines` for positions inside its text.
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem, int extraLines = 0) const;
    // 1-based line of a node, 0 when unknown.
    int LineOf(pugi::xml_node node) const;

    // Checked attributes. `Require*` fail when the attribute is missing, `*Or` give the fallback;
    // both fail when the value is malformed or outside [min, max].
    std::string_view RequireString(pugi::xml_node node, const char* name) const;
    std::string_view StringOr(pugi::xml_node node, const char* name, std::string_view fallback = {}) const;
    int RequireInt(pugi::xml_node node, const char* name, int min, int max) const;
    int IntOr(pugi::xml_node node, const char* name, int fallback, int min, int max) const;
    std::uint32_t Uint32Or(pugi::xml_node node, const char* name, std::uint32_t fallback) const;
    double FloatOr(pugi::xml_node node, const char* name, double fallback) const;
    bool BoolOr(pugi::xml_node node, const char* name, bool fallback) const;

    // "<layer 'Ground'>" style description of an element for messages.
    static std::string Describe(pugi::xml_node node);
    // A value quoted for messages, shortened if long.
    static std::string Quote(std::string_view value);

private:
    void ParseText();
    [[noreturn]] void FailAttribute(pugi::xml_node node, const char* name, std::string_view value,
                                    std::string_view expected) const;

    std::filesystem::path file_;
    std::string text_;
    pugi::xml_document document_;
};

} // namespace nr
