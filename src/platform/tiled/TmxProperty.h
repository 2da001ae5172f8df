#pragma once

#include "platform/tiled/TmxColor.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nr {

enum class TmxPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

// Tiled's name for a property type ("string", "int", ...).
std::string_view TmxPropertyTypeName(TmxPropertyType type);

// One custom property. The loader has already checked that `value` is well-formed for
// `type`, so the typed accessors only fail when asked for a different type.
struct TmxProperty {
    std::string name;
    TmxPropertyType type = TmxPropertyType::String;
    // The value exactly as written (for strings, including line breaks of multi-line text).
    std::string value;
    // For File properties: `value` resolved against the folder of the file that holds it
    // (empty when the value is empty).
    std::filesystem::path file;
    // For Class properties: the custom type's name and its member values.
    std::string propertyType;
    std::vector<TmxProperty> members;

    // Int properties.
    std::optional<int> AsInt() const;
    // Float properties, and Int ones widened.
    std::optional<double> AsFloat() const;
    std::optional<bool> AsBool() const;
    // Color properties; an unset colour (empty value) gives nullopt.
    std::optional<TmxColor> AsColor() const;
    // Object properties: the id of the referenced object, 0 when the reference is unset.
    std::optional<int> AsObjectId() const;
    // Member of a Class property, or nullptr.
    const TmxProperty* Member(std::string_view memberName) const;
};

} // namespace nr
