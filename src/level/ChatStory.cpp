/*
 * Relays one animation event to the boss by message name, and does nothing when no boss is set.
 */
#include "level/ChatStory.h"

#include "platform/core/GameObject.h"

namespace nr {

void ChatStory::Reflect(TypeBuilder<ChatStory>& t) {
  t.Field("orochi", &ChatStory::orochi).Method("Chien", &ChatStory::Chien);
}

void ChatStory::Chien() {
  if (GameObject* boss = orochi.get()) boss->SendMessage("ChienLuon");
}

}  // namespace nr
