#include "enemies/fireball.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

void fireball::Reflect(TypeBuilder<fireball>& t) {
  t.Field("flySpeed", &fireball::flySpeed).Field("player", &fireball::player);
}

void fireball::Start() {
  player = scene().FindWithTag("Player");
  // Off until the scene switches the object on (a trip wire, a release line).
  gameObject().SetActive(false);
}

void fireball::Update() {
  const Vec2 r = transform().right();
  const float step = flySpeed * runtime().DeltaTime();
  transform().Translate({r.x * step, r.y * step, 0});
  if (player && transform().position().x < player->transform().position().x - kBehind)
    scene().Destroy(&gameObject());
}

}  // namespace nr
