#pragma once
#include <string>

namespace nr {
class Runtime;
class Scene;
class TypeRegistry;
class ResourceCache;
}  // namespace nr

namespace nr::app {
// Installs the engine systems and the resource loaders for a content folder.
void InstallEngine(Runtime& rt, const std::string& contentDir);
// Builds a Tiled level into a scene.
void BuildLevel(Scene& scene, const TypeRegistry& types, ResourceCache& resources, const std::string& file,
                const std::string& contentDir);
}  // namespace nr::app
