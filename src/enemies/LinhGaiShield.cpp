/*
 * Relays the shield's contact with the hero to the soldier by message name, so it needs only his
 * object.
 */
#include "enemies/LinhGaiShield.h"

#include "platform/core/GameObject.h"

namespace nr {

void LinhGaiShield::Reflect(TypeBuilder<LinhGaiShield>& t) {
  t.Field("mainEnemyScript", &LinhGaiShield::mainEnemyScript).Method("KilledPlayer", &LinhGaiShield::KilledPlayer);
}

void LinhGaiShield::KilledPlayer() {
  if (GameObject* soldier = mainEnemyScript.get()) soldier->SendMessage("NangKhien");
}

}  // namespace nr
