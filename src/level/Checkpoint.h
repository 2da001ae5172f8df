#pragma once
// A checkpoint post. The first time the hero walks through its trigger it becomes his respawn
// point: the hero is told (EnterCheckPoint with the post's position), the post's collider switches
// off, its animator lights it ("Hit") and a copy of the "cc" marker template is planted on it. Every
// frame the animator is nudged with "Hit2", which wakes the idle state. It counts once per level
// run; touching it again changes nothing.
#include "platform/core/Component.h"

namespace nr {

class Animator;
class Prefab;

class Checkpoint : public Component {
  NR_COMPONENT(Checkpoint, Component)

 public:
  static void Reflect(TypeBuilder<Checkpoint>& t);

  // The marker template, loaded by name when the checkpoint is taken.
  static constexpr const char* kMarkerTemplate = "cc";
  static constexpr Vec3 kMarkerPosition{0.19f, 0.79f, 0};
  static constexpr Vec3 kMarkerScale{1, 1.21f, 1};

  Prefab* myPrefab = nullptr;
  Ref<Animator> anim;
  bool action = false;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  void PlantMarker();
};

}  // namespace nr
