// libFuzzer target for JSON scene files: any input builds a scene or throws ContentError.
#include <cstdint>
#include <string>

#include "FuzzComponents.h"
#include "platform/core/ContentError.h"
#include "platform/core/SceneJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nr::Json doc = nr::Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  nr::fuzz::FuzzScene world;
  try {
    nr::SceneJsonLoader(world.scene, world.types, world.rt.resources()).LoadDocument(doc, "fuzz.json");
    world.rt.Frame(1.0 / 60);
  } catch (const nr::ContentError&) {
  }
  return 0;
}
