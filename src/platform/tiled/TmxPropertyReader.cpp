/*
 * Turns <properties> lists into checked TmxProperty values. Read starts at depth 0, ReadList walks
 * the <property> elements and ReadOne parses each of them; a class property calls ReadList again
 * for its members, one level deeper. Numbers, booleans, colours and object ids are parsed once
 * here just to test them, and the text itself is what gets stored for the accessors to parse
 * later.
 */
#include "platform/tiled/TmxPropertyReader.h"

#include "platform/tiled/TmxValueParser.h"

#include <string>
#include <unordered_set>

namespace nr {

namespace {

// Compares with TmxPropertyTypeName so that both directions use one set of names. A new enumerator
// must also be added to kAll, or its name is rejected as unknown.
std::optional<TmxPropertyType> ParseType(std::string_view name) {
    static constexpr TmxPropertyType kAll[] = {
        TmxPropertyType::String, TmxPropertyType::Int,  TmxPropertyType::Float,
        TmxPropertyType::Bool,   TmxPropertyType::Color, TmxPropertyType::File,
        TmxPropertyType::Object, TmxPropertyType::Class,
    };
    for (TmxPropertyType type : kAll) {
        if (TmxPropertyTypeName(type) == name) return type;
    }
    return std::nullopt;
}

} // namespace

TmxProperties TmxPropertyReader::Read(const TmxXmlFile& file, pugi::xml_node owner) {
    return TmxProperties(ReadList(file, owner, 0));
}

std::vector<TmxProperty> TmxPropertyReader::ReadList(const TmxXmlFile& file, pugi::xml_node owner, int depth) {
    std::vector<TmxProperty> items;
    // Declared outside both loops, so a name repeated in a second <properties> child is a
    // duplicate too. Each class has its own set, so a member may share its name with an outer
    // property.
    std::unordered_set<std::string> names;
    for (pugi::xml_node list : owner.children("properties")) {
        for (pugi::xml_node node : list.children("property")) {
            TmxProperty property = ReadOne(file, node, depth);
            if (!names.insert(property.name).second) {
                file.Fail(node, "duplicate property " + TmxXmlFile::Quote(property.name));
            }
            items.push_back(std::move(property));
        }
    }
    return items;
}

TmxProperty TmxPropertyReader::ReadOne(const TmxXmlFile& file, pugi::xml_node node, int depth) {
    TmxProperty property;
    property.name = file.RequireString(node, "name");
    const std::string_view typeName = file.StringOr(node, "type", "string");
    const auto type = ParseType(typeName);
    if (!type) file.Fail(node, TmxXmlFile::Describe(node) + ": unknown property type " + TmxXmlFile::Quote(typeName));
    property.type = *type;
    // Multi-line strings are written as element text instead of a value attribute.
    const pugi::xml_attribute valueAttribute = node.attribute("value");
    // The test is whether the attribute exists, not whether it has content: value="" gives an
    // empty string and the element text is not consulted.
    property.value = valueAttribute ? valueAttribute.value() : node.text().get();

    const auto fail = [&](std::string_view expected) {
        file.Fail(node, TmxXmlFile::Describe(node) + ": " + std::string(typeName) + " value must be " +
                            std::string(expected) + ", got " + TmxXmlFile::Quote(property.value));
    };
    // Colours and object references may be blank, meaning unset, so their check is skipped in that
    // case.
    const bool blank = TmxValueParser::Trim(property.value).empty();
    switch (property.type) {
    case TmxPropertyType::String:
        break;
    case TmxPropertyType::Int:
        if (!TmxValueParser::Int(property.value)) fail("a 32-bit integer");
        break;
    case TmxPropertyType::Float:
        if (!TmxValueParser::Float(property.value)) fail("a number");
        break;
    case TmxPropertyType::Bool:
        if (!TmxValueParser::Bool(property.value)) fail("true or false");
        break;
    case TmxPropertyType::Color:
        if (!blank && !TmxValueParser::Color(property.value)) fail("#AARRGGBB or #RRGGBB");
        break;
    case TmxPropertyType::File:
        property.file = file.Resolve(property.value);
        break;
    case TmxPropertyType::Object:
        if (!blank) {
            const auto id = TmxValueParser::Int(property.value);
            if (!id || *id < 0) fail("an object id");
        }
        break;
    case TmxPropertyType::Class:
        // Bounds the recursion between ReadList and ReadOne. Top-level properties have depth 0, so
        // with a limit of 8 classes are accepted at depths 0 to 7 and a ninth level fails.
        if (depth >= kMaxClassDepth) file.Fail(node, "class properties are nested too deeply");
        property.propertyType = file.StringOr(node, "propertytype");
        property.members = ReadList(file, node, depth + 1);
        break;
    }
    return property;
}

} // namespace nr
