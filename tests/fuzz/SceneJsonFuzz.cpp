// libFuzzer target for JSON scene files: any input builds a scene or throws ContentError.
#include <cstdint>
#include <string>

#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PrefStore.h"

namespace {
class Spinner : public nr::Component {
  NR_COMPONENT(Spinner, nr::Component)
 public:
  float speed = 1;
  int count = 0;
  std::string label;
  nr::Ref<nr::GameObject> target;
  std::vector<nr::Vec2> points;
  static void Reflect(nr::TypeBuilder<Spinner>& t) {
    t.Field("speed", &Spinner::speed).Field("count", &Spinner::count).Field("label", &Spinner::label)
        .Field("target", &Spinner::target).Field("points", &Spinner::points);
  }
};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nr::Json doc = nr::Json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded()) return 0;
  nr::PrefStore prefs;
  nr::Runtime rt(prefs, 1);
  rt.SetQuietLog(true);
  nr::TypeRegistry types;
  types.Add<Spinner>();
  nr::Scene& scene = rt.CreateEmptyScene();
  try {
    nr::SceneJsonLoader(scene, types, rt.resources()).LoadDocument(doc, "fuzz.json");
    rt.Frame(1.0 / 60);
  } catch (const nr::ContentError&) {
  }
  return 0;
}
