#pragma once
// Turns its object slowly about its own upright axis, 7 degrees per second while `rotate` holds (a
// hanging sign, a weather vane). The view is flat, so the turn shows as the object's width: its
// horizontal scale follows the cosine of the angle turned, from the scale it had at start, and a
// side turned away shows mirrored.
#include "platform/core/Component.h"

namespace nr {

class RotateObject : public Component {
  NR_COMPONENT(RotateObject, Component)

 public:
  static void Reflect(TypeBuilder<RotateObject>& t);

  static constexpr float kDegreesPerSecond = 7.0f;

  bool rotate = true;
  float angle = 0;  // degrees turned about the upright axis so far

  void Start() override;
  void Update() override;

 private:
  float baseScaleX_ = 1;
};

}  // namespace nr
