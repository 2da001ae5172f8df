/*
 * Heals on a timer that runs between the trigger's enter and exit events. Entering heals one point
 * at once and sets isInside; Update then repeats Heal until the exit clears the flag. Heal writes
 * the hero's health and his slider together, so the two stay in step.
 */
#include "enemies/Orb.h"

#include "enemies/TrapLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Slider.h"
#include "player/PlayerHealth.h"

namespace nr {

void Orb::Reflect(TypeBuilder<Orb>& t) {
  t.Field("parts", &Orb::parts)
      .Field("parts2", &Orb::parts2)
      .Field("player", &Orb::player)
      .Field("playerHealth", &Orb::playerHealth)
      .Field("isInside", &Orb::isInside)
      .Field("timer", &Orb::timer)
      .Field("waitTime", &Orb::waitTime);
}

void Orb::Start() {
  // Replaces whatever the reflected field was set to.
  waitTime = 0.1f;
  player = traps::FindPlayer(scene());
  playerHealth = player ? player->GetComponent<PlayerHealth>() : nullptr;
}

void Orb::Glow(float radius, float size, float size2) {
  if (ParticleSystem* p = parts.get()) {
    p->shape.radius = radius;
    p->startSize = size;
  }
  if (ParticleSystem* p = parts2.get()) p->startSize = size2;
}

void Orb::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  Glow(kInsideRadius, kInsideSize, kInsideSize2);
  isInside = true;
  Heal();
}

void Orb::OnTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().CompareTag("Player")) return;
  Glow(kOutsideRadius, kOutsideSize, kOutsideSize2);
  // Leaving drops the partial wait, so the next visit counts from zero.
  timer = 0;
  isInside = false;
}

void Orb::Update() {
  if (!isInside) return;
  // Tested before the frame's time is added, and the excess is dropped. With 0.04 s frames the
  // timer reads 0.04, 0.08, 0.12 at the test, so every third frame heals, one point at a time.
  if (timer > waitTime) {
    timer = 0;
    Heal();
  }
  timer += runtime().DeltaTime();
}

void Orb::Heal() {
  PlayerHealth* health = playerHealth.get();
  // Health already above the limit is left alone, not cut down to it.
  if (!health || health->currentHealth >= kFullHealth) return;
  ++health->currentHealth;
  if (Slider* bar = health->healthSlider.get()) bar->SetValue(static_cast<float>(health->currentHealth));
}

}  // namespace nr
