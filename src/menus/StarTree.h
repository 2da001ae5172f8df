#pragma once
// One skill's upgrade panel: a chain of seven nodes bought in order, each for coins and diamonds
// together. The number bought is the skill's stored level (0 to 7). Showing the panel lights the
// bought nodes and selects the next one; selecting a node shows its prices and description and
// colours the upgrade caption (buyable, too expensive, or not the next node); the upgrade button
// buys the next node or plays the refusal sound. `StarTreeDash`, `StarTreeFi`, `StarTreeHP` and
// `StarTreeTrans` differ in their key, their descriptions and, for the dash, the shield shown from
// level 6 on.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Text;
class mainlv;

enum class UpgradeState { okUpDc, thieuTien, upRoi };

class StarTree : public Component {
  NR_COMPONENT(StarTree, Component)

 public:
  static void Reflect(TypeBuilder<StarTree>& t);

  static constexpr int kNodes = 7;

  int lang = 0;
  int level = 0;
  std::vector<Ref<GameObject>> v;
  std::vector<Ref<GameObject>> br;
  std::vector<int> coinPrice;
  std::vector<int> dmPrice;
  Color Sang{1, 0.85f, 0.35f, 1}, Toi{0.5f, 0.5f, 0.55f, 1}, KoDuCoin{0.9f, 0.25f, 0.2f, 1};
  Ref<Text> coinPriceText, dmPriceText, infoText, upgrageText;
  Ref<Text> coinText, dmText;
  int coin = 0, dm = 0;
  Ref<mainlv> main;
  UpgradeState up = UpgradeState::upRoi;

  void OnEnable() override;
  void Sellect(int i);
  void ShowInfo(int i);
  void BrightUp();
  void DesellectAll();
  void UpgrageIt();

  virtual const char* LevelKey() const { return "DashLevel"; }
  // Node i's description (1 to 7) in the language (0 to 2).
  virtual const char* Description(int node, int language) const;

 protected:
  // Called once the level is known (the dash panel shows its shield).
  virtual void LevelShown() {}

 private:
  void SelectNext();
  void ShowWallet();
  void Sound(const char* operation);
};

class StarTreeDash : public StarTree {
  NR_COMPONENT(StarTreeDash, StarTree)

 public:
  static void Reflect(TypeBuilder<StarTreeDash>& t) {
    t.Field("dashLevel", static_cast<int StarTreeDash::*>(&StarTree::level)).Field("shield", &StarTreeDash::shield);
  }
  static constexpr int kShieldLevel = 6;
  Ref<GameObject> shield;
  const char* LevelKey() const override { return "DashLevel"; }
  const char* Description(int node, int language) const override;

 protected:
  void LevelShown() override;
};

class StarTreeFi : public StarTree {
  NR_COMPONENT(StarTreeFi, StarTree)

 public:
  static void Reflect(TypeBuilder<StarTreeFi>& t) { t.Field("fiLevel", static_cast<int StarTreeFi::*>(&StarTree::level)); }
  const char* LevelKey() const override { return "FiLevel"; }
  const char* Description(int node, int language) const override;
};

class StarTreeHP : public StarTree {
  NR_COMPONENT(StarTreeHP, StarTree)

 public:
  static void Reflect(TypeBuilder<StarTreeHP>& t) { t.Field("hpLevel", static_cast<int StarTreeHP::*>(&StarTree::level)); }
  const char* LevelKey() const override { return "HPLevel"; }
  const char* Description(int node, int language) const override;
};

class StarTreeTrans : public StarTree {
  NR_COMPONENT(StarTreeTrans, StarTree)

 public:
  static void Reflect(TypeBuilder<StarTreeTrans>& t) {
    t.Field("transLevel", static_cast<int StarTreeTrans::*>(&StarTree::level));
  }
  const char* LevelKey() const override { return "TransLevel"; }
  const char* Description(int node, int language) const override;
};

// The empty marker on the upgrade tree's panel.
class UpgrageCanvas : public Component {
  NR_COMPONENT(UpgrageCanvas, Component)

 public:
  static void Reflect(TypeBuilder<UpgrageCanvas>&) {}
};

}  // namespace nr
