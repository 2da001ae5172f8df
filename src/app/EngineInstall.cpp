#include "app/EngineInstall.h"

#include <filesystem>

#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneJson.h"

namespace fs = std::filesystem;

namespace nr::app {

void InstallEngine(Runtime& rt, const std::string& contentDir) {
  const fs::path prefabs = fs::path(contentDir) / "prefabs";
  rt.resources().SetLoader(typeid(Prefab), [prefabs](const std::string& name) -> std::unique_ptr<Resource> {
    fs::path file = prefabs / (name + ".json");
    if (name.empty() || name.find("..") != std::string::npos || !fs::exists(file)) return nullptr;
    return std::unique_ptr<Resource>(SceneJsonLoader::LoadPrefabResource(file.string(), name));
  });
}

void BuildLevel(Scene&, const TypeRegistry&, ResourceCache&, const std::string& file) {
  throw ContentError(file, "Tiled levels are not supported by this build yet");
}

}  // namespace nr::app
