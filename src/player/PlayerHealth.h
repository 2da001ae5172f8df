#pragma once
// The hero's health, its bar on the HUD and the red flash of a full-screen image when he is hurt.
// Health may go below 0; what a death means is decided by whoever deals the damage.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Image;
class Slider;

class PlayerHealth : public Component {
  NR_COMPONENT(PlayerHealth, Component)

 public:
  static void Reflect(TypeBuilder<PlayerHealth>& t);

  int startingHealth = 100;
  int currentHealth = 0;
  Ref<Slider> healthSlider;
  Ref<Image> damageImage;
  float flashSpeed = 5;
  Color flashColour{1, 0, 0, 0.1f};
  bool damaged = false;  // hurt since the last frame

  // Takes `amount` off the health and shows it on the bar; returns the new health.
  int TakeDamage(int amount);
  // The bar's maximum.
  void MaxHealth(int amount);

  void Awake() override;
  void Update() override;
};

}  // namespace nr
