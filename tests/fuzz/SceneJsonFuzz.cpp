// libFuzzer target for JSON scene files: any input builds a scene or throws ContentError.
#include <cstdint>
#include <string>

#include "FuzzComponents.h"
#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PrefStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nr::Json doc = nr::Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  nr::PrefStore prefs;
  nr::Runtime rt(prefs, 1);
  rt.SetQuietLog(true);
  nr::TypeRegistry types;
  types.Add<nr::fuzz::Spinner>();
  nr::Scene& scene = rt.CreateEmptyScene();
  try {
    nr::SceneJsonLoader(scene, types, rt.resources()).LoadDocument(doc, "fuzz.json");
    rt.Frame(1.0 / 60);
  } catch (const nr::ContentError&) {
  }
  return 0;
}
