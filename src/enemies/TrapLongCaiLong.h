#pragma once
// The cage a cage trap drops: the first thing it lands on plays the landing clang; later bumps are
// silent.
#include "platform/core/Component.h"

namespace nr {

class TrapLongCaiLong : public Component {
  NR_COMPONENT(TrapLongCaiLong, Component)

 public:
  static void Reflect(TypeBuilder<TrapLongCaiLong>& t) { t.Field("sended", &TrapLongCaiLong::sended); }

  bool sended = false;

  void OnCollisionEnter2D(const Collision2D& c) override;
};

}  // namespace nr
