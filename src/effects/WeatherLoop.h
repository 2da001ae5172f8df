#pragma once
// A strip of weather (rain, drifting snow, mist) that travels with the hero: whenever it falls more
// than 46 units behind him it leap-frogs 90 units ahead, and whenever it runs more than 44 units
// ahead it steps 90 back, at most one leap each way per frame. Two strips 90 wide side by side keep
// the view covered wherever he goes.
#include "platform/core/Component.h"

namespace nr {

class WeatherLoop : public Component {
  NR_COMPONENT(WeatherLoop, Component)

 public:
  static void Reflect(TypeBuilder<WeatherLoop>& t);

  static constexpr float kBehind = 46.0f;
  static constexpr float kAhead = 44.0f;
  static constexpr float kLeap = 90.0f;

  Ref<GameObject> player;  // the object tagged "Player", found at start

  void Start() override;
  void Update() override;
};

}  // namespace nr
