// libFuzzer target for prefab files: any input instantiates or throws ContentError with one line.
// The input is registered as the prefab "P" and also placed inside a scene, so that prefabs that
// name themselves or nest deeply go through the same paths as in a level.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "FuzzComponents.h"
#include "platform/core/ContentError.h"
#include "platform/core/SceneJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nr::Json doc = nr::Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  nr::fuzz::FuzzScene world;
  auto prefab = std::make_unique<nr::Prefab>();
  prefab->name = "P";
  prefab->file = "fuzz.json";
  prefab->root = std::move(doc);
  const nr::Prefab& added = *prefab;
  world.rt.resources().Add(typeid(nr::Prefab), std::move(prefab));
  try {
    nr::SceneJsonLoader loader(world.scene, world.types, world.rt.resources());
    loader.InstantiatePrefab(added);
    loader.LoadDocument(nr::Json::parse(R"({"objects": [{"prefab": "P", "name": "Second"}]})"), "scene.json");
    world.rt.Frame(1.0 / 60);
  } catch (const nr::ContentError& e) {
    if (std::string_view(e.what()).find('\n') != std::string_view::npos) std::abort();
  }
  return 0;
}
