/*
 * Removes one HUD life icon per "LifeDown" call, chosen by the number passed in; an icon already
 * gone is skipped.
 */
#include "player/Life.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr {

void Life::Reflect(TypeBuilder<Life>& t) {
  t.Field("Life3", &Life::Life3).Field("Life2", &Life::Life2).Field("Life1", &Life::Life1).Method("LifeDown", &Life::LifeDown);
}

void Life::LifeDown(int i) {
  const Ref<GameObject>& icon = i == 1 ? Life2 : (i == 2 ? Life3 : Life1);
  if (GameObject* go = icon.get()) scene().Destroy(go);
}

}  // namespace nr
