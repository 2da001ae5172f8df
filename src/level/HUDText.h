#pragma once
// A fixed pool of floating pop-ups (objects with a HUDTextChild), handed out in turn: with more
// pop-ups in flight than the pool holds, the oldest is taken over. Nothing is created while playing.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class HUDTextChild;

class HUDText : public Component {
  NR_COMPONENT(HUDText, Component)

 public:
  static void Reflect(TypeBuilder<HUDText>& t);

  Color coinColor{1, 0.85f, 0.2f, 1};
  Color dmColor{0.4f, 0.85f, 1, 1};
  Color critColor{1, 0.25f, 0.2f, 1};
  std::vector<Ref<GameObject>> coinHUD;
  int c = 0;  // the next entry of coinHUD

  // The next pop-up object, or null for an empty pool.
  GameObject* GetCoinHUD();

  void ShowCoinHudOut(int coin, Transform& p);
  void ShowDMHudOut(int dm, Transform& p);
  void ShowHudPos(Vec3 p);
  void ShowCoinHud(int coin);
  void ShowDMHud(int dm);

  void Start() override;

 private:
  HUDTextChild* Next();
};

}  // namespace nr
