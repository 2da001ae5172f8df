/*
 * Keeps the health count and passes it on to a slider and a flash image, either of which may be
 * absent. TakeDamage only raises a flag for the flash; the next Update colours the image and
 * clears the flag, and later ones fade it. Several hits within one frame therefore give a single
 * flash.
 */
#include "player/PlayerHealth.h"

#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace nr {

void PlayerHealth::Reflect(TypeBuilder<PlayerHealth>& t) {
  t.Field("startingHealth", &PlayerHealth::startingHealth)
      .Field("currentHealth", &PlayerHealth::currentHealth)
      .Field("healthSlider", &PlayerHealth::healthSlider)
      .Field("damageImage", &PlayerHealth::damageImage)
      .Field("flashSpeed", &PlayerHealth::flashSpeed)
      .Field("flashColour", &PlayerHealth::flashColour)
      .Field("damaged", &PlayerHealth::damaged)
      .Method("TakeDamage", &PlayerHealth::TakeDamage)
      .Method("MaxHealth", &PlayerHealth::MaxHealth);
}

void PlayerHealth::Awake() { currentHealth = startingHealth; }

// Nothing is clamped: with 10 health left, a hit of 30 returns -20 and the bar is given -20 as
// well.
int PlayerHealth::TakeDamage(int amount) {
  damaged = true;
  currentHealth -= amount;
  if (Slider* bar = healthSlider.get()) bar->SetValue(static_cast<float>(currentHealth));
  return currentHealth;
}

void PlayerHealth::MaxHealth(int amount) {
  if (Slider* bar = healthSlider.get()) bar->maxValue = static_cast<float>(amount);
}

void PlayerHealth::Update() {
  if (Image* image = damageImage.get()) {
    // The fade covers a share of the remaining way per frame: at flashSpeed 5 and a frame of 0.02
    // s, one tenth.
    if (damaged) image->color = flashColour;
    // Toward transparent white: the flash fades out. Toward opaque white the full-screen image
    // would blank the screen for good.
    else image->color = Color::Lerp(image->color, Color{1, 1, 1, 0}, flashSpeed * runtime().DeltaTime());
  }
  // Cleared only after the image has read it, and also when there is no image.
  damaged = false;
}

}  // namespace nr
