#pragma once
// The Tiled project file (content/NightRaven.tiled-project): its custom types are generated from
// the engine's field reflection, so Tiled offers exactly the classes and fields the game reads.
//  - every prefab in content/prefabs is a class for objects, its members the fields of the
//    prefab's components with the prefab's values ("Type.field" where two components share a name);
//  - every registered component is a class for properties: a property of that class on an object
//    sets the members on that component.
// Field types map to Tiled's: bool, int, float, string, color; object references become object
// members; resources (sprites, clips) are strings naming them; points and lists are strings in
// JSON ("[1, 2]").
#include <nlohmann/json.hpp>
#include <string>

namespace nr {
class TypeRegistry;
}

namespace nr::app {

nlohmann::json BuildTiledProject(const TypeRegistry& types, const std::string& contentDir);
// Writes the project to `file` (replacing it atomically, untouched when unchanged). Throws
// ContentError when the file cannot be written or a prefab is malformed.
void WriteTiledProject(const TypeRegistry& types, const std::string& contentDir, const std::string& file);

}  // namespace nr::app
