#pragma once
// A test launcher: pressing T throws it at `force` along `dir`, which it first turns to `gocban`
// degrees above the horizontal toward `target` (180 - gocban when the target is to its left).
#include "platform/core/Component.h"

namespace nr {

class Input;

class jumpboss : public Component {
  NR_COMPONENT(jumpboss, Component)

 public:
  static void Reflect(TypeBuilder<jumpboss>& t);

  Ref<GameObject> target;
  float gocban = 45;
  Ref<GameObject> dir;
  float force = 10;

  void Start() override;
  void Update() override;
  void Launch();

 private:
  const Input* input_ = nullptr;
};

}  // namespace nr
