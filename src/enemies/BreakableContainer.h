#pragma once
// What the barrel (ThungGo) and the jar (CaiLo) share: any damage message breaks the container at
// once and releases its content, pushed upward with a lean of at most (±0.5, 1). A dash or a blast
// also shows the container's own splinters; the weapons show theirs for "Hit" and "Hit2".
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class EffectController;

// Content kinds (LoaiChum); the values are content.
enum class LoaiChum { Tien = 0, Enemy = 1, Bonus = 2, PhiTieu = 3, Special = 4 };

class BreakableContainer : public Component {
  NR_COMPONENT(BreakableContainer, Component)

 public:
  static void Reflect(TypeBuilder<BreakableContainer>& t);
  static constexpr float kLean = 0.5f;

  LoaiChum loai = LoaiChum::Tien;
  bool tienTo = false;  // money: the big coin bag
  Ref<GameObject> tuiTien, tuiTienTo;
  std::vector<Ref<GameObject>> enemy;
  std::vector<Ref<GameObject>> bonus;
  Ref<GameObject> phiTieu;
  Ref<GameObject> spec;
  float force = 0;

  void Hit(Vec2 p);
  void Hit2(Vec2 p);
  void DashOver();
  void Exp();

 protected:
  // The container's own splinters at its position.
  virtual void Splinter(EffectController&, Vec2) {}

 private:
  void Splinters();
  void Break();
  GameObject* Pick(const std::vector<Ref<GameObject>>& list);
  bool broken_ = false;
};

}  // namespace nr
