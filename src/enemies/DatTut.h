#pragma once
// Sinking ground. A second after the hero lands on it, it starts to sink toward EndPos at `speed`
// units per second; touching it again meanwhile does not restart the countdown. The scene content's
// "Up" brings it back up to where it started, after which the next landing sinks it again.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class DatTut : public Component {
  NR_COMPONENT(DatTut, Component)

 public:
  static void Reflect(TypeBuilder<DatTut>& t);

  static constexpr float kTimeToFall = 1.0f;

  float speed = 1;
  float TimeToFall = kTimeToFall;
  Ref<GameObject> EndPos;
  bool tg = false;
  bool falling = false;
  bool uping = false;
  Vec3 startPos{};

  void FallDown();
  void Up();

  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  void MoveToward(Vec3 goal);
};

}  // namespace nr
