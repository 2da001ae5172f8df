#pragma once
// Builds a scene from a Tiled map.
//
// Units: the map property "pixelsPerUnit" (default 100) converts map pixels to world units; the
// map's bottom-left corner is the world origin and y points up.
// Map properties: "base" names a JSON scene file (relative to the content folder, or to the map's
// own folder when it starts with "./") loaded first: the
// parts every level shares, such as the hub, the camera and the HUD. Any other map property is
// offered as a field override to the object named by the property's prefix:
// "MainEventLog.currentLevel" sets field currentLevel on the object tagged or named MainEventLog.
// Tile layers become objects (named after the layer) drawing their tiles, with Tiled's tile
// animations playing, its opacity and tint as the colour and its parallax factor; a layer with the
// bool property "collision" also gets static colliders: the shapes drawn on a tile in Tiled's
// collision editor, and for tiles without shapes merged outlines as seamless chain loops. Images
// (tilesets, image collections, image layers) may lie anywhere under the content folder or beside
// the map; those under content/sprites are used as the sprite of that name. Layer
// properties "tag", "layer" (physics layer) and "sortingOrder" apply to that object.
// Image layers become background sprites (property "sortingOrder", default -100).
// Object layers become a parent object per layer; each Tiled object becomes a child: its class
// names a prefab (content/prefabs/<class>.json), an object without class is a plain marker (patrol
// borders, spawn points). Placement: points at the point, rectangles and tiles at their centre.
// Properties "name", "tag", "layer" and "active" set the object's own attributes; any other
// property overrides a component field ("speed" on whichever component has it, or
// "Enemy.speed" on a named type). Object properties link objects: the field gets the other
// object. A rectangle's size also sets the size of the prefab's BoxCollider2D when it has one.
#include <string>

namespace nr {

class Scene;
class TypeRegistry;
class ResourceCache;
class SpriteLibrary;

struct LevelLoadOptions {
  std::string contentDir;  // for "base" scenes and sprite names of tileset images
  // Loads images that lie outside content/sprites (a tileset beside its map); without it only
  // sprites by name can be used.
  SpriteLibrary* sprites = nullptr;
};

// Throws ContentError "<file>: <problem>" for a malformed map or a bad property.
void LoadTiledLevel(Scene& scene, const TypeRegistry& types, ResourceCache& resources, const std::string& file,
                    const LevelLoadOptions& options);

}  // namespace nr
