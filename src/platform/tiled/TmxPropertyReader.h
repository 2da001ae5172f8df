#pragma once

#include "platform/tiled/TmxProperties.h"
#include "platform/tiled/TmxXmlFile.h"

namespace nr {

// Reads the <properties> child of an element and checks every value against its type.
class TmxPropertyReader {
public:
    // Deepest nesting of class-typed properties accepted.
    static constexpr int kMaxClassDepth = 8;

    static TmxProperties Read(const TmxXmlFile& file, pugi::xml_node owner);

private:
    static std::vector<TmxProperty> ReadList(const TmxXmlFile& file, pugi::xml_node owner, int depth);
    static TmxProperty ReadOne(const TmxXmlFile& file, pugi::xml_node node, int depth);
};

} // namespace nr
