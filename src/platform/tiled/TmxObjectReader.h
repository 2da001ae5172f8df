#pragma once

#include "platform/tiled/TmxObject.h"
#include "platform/tiled/TmxXmlFile.h"

namespace nr {

// Reads the attributes, shape and properties of an <object> onto `object`. Attributes the node
// does not carry keep the object's current values, and its properties replace those of the same
// name, so an instance can be laid over the object of its template. Ids and gids are not
// checked here: their meaning depends on the file (map, template or tileset).
class TmxObjectReader {
public:
    static void Apply(const TmxXmlFile& file, pugi::xml_node node, TmxObject& object);

private:
    static std::vector<TmxVertex> ReadPoints(const TmxXmlFile& file, pugi::xml_node node);
};

} // namespace nr
