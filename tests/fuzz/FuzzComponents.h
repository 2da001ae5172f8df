#pragma once
// What the fuzz targets that build objects from JSON share: a component type with one field of
// each kind the scene readers handle, and a runtime to build into.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/store/PrefStore.h"

namespace nr::fuzz {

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

// A quiet runtime with an empty scene and the Spinner type, for one input.
struct FuzzScene {
  FuzzScene() {
    rt.SetQuietLog(true);
    types.Add<Spinner>();
  }
  nr::PrefStore prefs;
  nr::Runtime rt{prefs, 1};
  nr::TypeRegistry types;
  nr::Scene& scene = rt.CreateEmptyScene();
};

}  // namespace nr::fuzz
