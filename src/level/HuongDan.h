#pragma once
// A guide zone: the first time the hero walks into it, its guide sprite (`guid`) shows and stays
// until the player taps it away (Guid). The zone remembers itself under `nameGuild` (1 armed,
// 2 shown): a guide once shown never shows again, and its zone removes itself at start.
#include <string>

#include "platform/core/Component.h"

namespace nr {

class MainEventsLog;

class HuongDan : public Component {
  NR_COMPONENT(HuongDan, Component)

 public:
  static void Reflect(TypeBuilder<HuongDan>& t);

  static constexpr int kArmed = 1;
  static constexpr int kShown = 2;

  Ref<MainEventsLog> mainEvenLogScript;
  Ref<GameObject> guid;
  std::string nameGuild;
  int isActive = kArmed;

  void Start() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  bool used_ = false;
};

}  // namespace nr
