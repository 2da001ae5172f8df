/*
 * Converts a property's stored text to a typed value on demand. Each typed accessor checks the
 * declared type first and then parses `value` again on every call, so a caller in a hot loop
 * should keep the result.
 */
#include "platform/tiled/TmxProperty.h"

#include "platform/tiled/TmxValueParser.h"

namespace nr {

// The property reader matches the `type` attribute against these same strings, so changing one
// changes which files load.
std::string_view TmxPropertyTypeName(TmxPropertyType type) {
    switch (type) {
    case TmxPropertyType::String: return "string";
    case TmxPropertyType::Int: return "int";
    case TmxPropertyType::Float: return "float";
    case TmxPropertyType::Bool: return "bool";
    case TmxPropertyType::Color: return "color";
    case TmxPropertyType::File: return "file";
    case TmxPropertyType::Object: return "object";
    case TmxPropertyType::Class: return "class";
    }
    return "unknown";
}

std::optional<int> TmxProperty::AsInt() const {
    if (type != TmxPropertyType::Int) return std::nullopt;
    return TmxValueParser::Int(value);
}

std::optional<double> TmxProperty::AsFloat() const {
    if (type != TmxPropertyType::Float && type != TmxPropertyType::Int) return std::nullopt;
    return TmxValueParser::Float(value);
}

std::optional<bool> TmxProperty::AsBool() const {
    if (type != TmxPropertyType::Bool) return std::nullopt;
    return TmxValueParser::Bool(value);
}

std::optional<TmxColor> TmxProperty::AsColor() const {
    if (type != TmxPropertyType::Color) return std::nullopt;
    return TmxValueParser::Color(value);
}

std::optional<int> TmxProperty::AsObjectId() const {
    if (type != TmxPropertyType::Object) return std::nullopt;
    // A blank reference is a valid unset one, so it gives 0; nullopt is left for a property of
    // another type.
    if (TmxValueParser::Trim(value).empty()) return 0;
    return TmxValueParser::Int(value);
}

// Looks at direct members only; a member of a nested class needs a further Member call on the
// result.
const TmxProperty* TmxProperty::Member(std::string_view memberName) const {
    for (const TmxProperty& member : members) {
        if (member.name == memberName) return &member;
    }
    return nullptr;
}

} // namespace nr
