#pragma once
// The boss dialogue's hook: the dialogue animation's last event (`Chien`) tells the boss (`orochi`)
// to start fighting ("ChienLuon").
#include "platform/core/Component.h"

namespace nr {

class ChatStory : public Component {
  NR_COMPONENT(ChatStory, Component)

 public:
  static void Reflect(TypeBuilder<ChatStory>& t);
  Ref<GameObject> orochi;

  void Chien();
};

}  // namespace nr
