#pragma once
// A healing orb. While the hero stands in its trigger it heals him one point every 0.1 s up to full
// health, and its particles swell around him; when he leaves they shrink back.
#include "platform/core/Component.h"

namespace nr {

class ParticleSystem;
class PlayerHealth;

class Orb : public Component {
  NR_COMPONENT(Orb, Component)

 public:
  static void Reflect(TypeBuilder<Orb>& t);

  static constexpr int kFullHealth = 100;
  static constexpr float kInsideRadius = 1, kOutsideRadius = 0.6f;
  static constexpr float kInsideSize = 0.15f, kOutsideSize = 0.02f;
  static constexpr float kInsideSize2 = 2, kOutsideSize2 = 0.8f;

  Ref<ParticleSystem> parts;
  Ref<ParticleSystem> parts2;
  Ref<GameObject> player;
  Ref<PlayerHealth> playerHealth;
  bool isInside = false;
  float timer = 0;
  float waitTime = 0.1f;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  void Heal();
  void Glow(float radius, float size, float size2);
};

}  // namespace nr
