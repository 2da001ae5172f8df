/*
 * Shifts its object along x in fixed leaps to stay around the tagged player.
 */
#include "effects/WeatherLoop.h"

#include "platform/core/Scene.h"

namespace nr {

void WeatherLoop::Reflect(TypeBuilder<WeatherLoop>& t) { t.Field("player", &WeatherLoop::player); }

void WeatherLoop::Start() { player = scene().FindWithTag("Player"); }

void WeatherLoop::Update() {
  GameObject* hero = player.get();
  if (!hero) return;
  const float px = hero->transform().position().x;
  Vec3 p = transform().position();
  // With the hero at 100, a strip at 53 is under 54 and goes to 143, still within the 144 limit,
  // so the next test leaves it.
  if (p.x < px - kBehind) p.x += kLeap;
  if (p.x > px + kAhead) p.x -= kLeap;
  if (p.x != transform().position().x) transform().SetPosition(p);
}

}  // namespace nr
