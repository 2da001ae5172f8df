#pragma once
// A component type with one field of each kind the scene readers handle, for the fuzz targets
// that build objects from JSON.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Reflection.h"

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

}  // namespace nr::fuzz
