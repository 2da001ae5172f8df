/*
 * Hands each blow on by its name to the linked object; Start falls back to the parent only when no
 * link is set.
 */
#include "enemies/EnemyHitBox.h"

#include "platform/core/GameObject.h"

namespace nr {

void EnemyHitBox::Reflect(TypeBuilder<EnemyHitBox>& t) {
  t.Field("enemy", &EnemyHitBox::enemy)
      .Method("Hit", &EnemyHitBox::Hit)
      .Method("Hit2", &EnemyHitBox::Hit2)
      .Method("DashOver", &EnemyHitBox::DashOver)
      .Method("Exp", &EnemyHitBox::Exp);
}

void EnemyHitBox::Start() {
  if (!enemy && transform().parent()) enemy = &transform().parent()->gameObject();
}

void EnemyHitBox::Pass(const char* message, Vec2 p) {
  // A link to this same object sends nothing, since the message would come straight back to these
  // handlers without end.
  if (enemy && enemy.get() != &gameObject()) enemy->SendMessage(message, p);
}

void EnemyHitBox::Pass(const char* message) {
  if (enemy && enemy.get() != &gameObject()) enemy->SendMessage(message);
}

}  // namespace nr
