/*
 * Runs a skill's upgrade panel from the preferences. Enabling it loads language, wallet and level,
 * lights the bought nodes and selects the next one. Sellect then judges the node against the
 * wallet and leaves the verdict in `up`, which is what UpgrageIt obeys. A purchase updates the
 * members, stores them and runs the same lighting and selection again. Subclasses supply the level
 * key and the texts through virtual methods.
 */
#include "menus/StarTree.h"

#include <algorithm>

#include "level/HubWidgets.h"
#include "menus/Language.h"
#include "menus/mainlv.h"
#include "platform/core/Runtime.h"
#include "platform/core/Saturating.h"
#include "platform/ui/Text.h"
#include "progress/PrefDefaults.h"

namespace nr {

using hub::Show;

void StarTree::Reflect(TypeBuilder<StarTree>& t) {
  t.Field("lang", &StarTree::lang)
      .Field("v", &StarTree::v)
      .Field("br", &StarTree::br)
      .Field("coinPrice", &StarTree::coinPrice)
      .Field("dmPrice", &StarTree::dmPrice)
      .Field("Sang", &StarTree::Sang)
      .Field("Toi", &StarTree::Toi)
      .Field("KoDuCoin", &StarTree::KoDuCoin)
      .Field("coinPriceText", &StarTree::coinPriceText)
      .Field("dmPriceText", &StarTree::dmPriceText)
      .Field("infoText", &StarTree::infoText)
      .Field("upgrageText", &StarTree::upgrageText)
      .Field("coinText", &StarTree::coinText)
      .Field("dmText", &StarTree::dmText)
      .Field("coin", &StarTree::coin)
      .Field("dm", &StarTree::dm)
      .Field("main", &StarTree::main)
      .Field("up", &StarTree::up)
      .Method("Sellect", &StarTree::Sellect)
      .Method("ShowInfo", &StarTree::ShowInfo)
      .Method("BrightUp", &StarTree::BrightUp)
      .Method("DesellectAll", &StarTree::DesellectAll)
      .Method("UpgrageIt", &StarTree::UpgrageIt);
}

namespace {

// Returns -1 for an index outside the list. Callers test for >= 0, so a price of 0 still counts as
// a real, free price.
int PriceAt(const std::vector<int>& prices, int index) {
  return index >= 0 && index < static_cast<int>(prices.size()) ? prices[index] : -1;
}

}  // namespace

// The order matters: Sellect compares prices with `coin` and `dm` and the node with `level`, so
// wallet and level must be read before SelectNext runs.
void StarTree::OnEnable() {
  PrefStore& store = runtime().prefs();
  lang = store.GetInt("Language");
  coin = prefs::CreateInt(store, "Coin", 0);
  dm = prefs::CreateInt(store, "DM", 0);
  ShowWallet();
  prefs::CreateInt(store, LevelKey(), 0);
  BrightUp();
  DesellectAll();
  SelectNext();
}

void StarTree::ShowWallet() {
  hub::SetText(coinText, std::to_string(coin));
  hub::SetText(dmText, std::to_string(dm));
}

void StarTree::SelectNext() {
  // With level 2 this selects node 3. With level 7 it stays on node 7, which is already bought, so
  // Sellect leaves the upgrade unavailable.
  Sellect(std::min(level + 1, kNodes));
  LevelShown();
}

void StarTree::BrightUp() {
  // A damaged negative level counts as none bought.
  level = std::max(0, runtime().prefs().GetInt(LevelKey()));
  // Nodes count from 1 and the list from 0; a list shorter than seven lights just the nodes it
  // has.
  for (int k = 1; k <= kNodes && k <= static_cast<int>(br.size()); ++k) Show(br[k - 1], k <= level);
}

void StarTree::DesellectAll() {
  for (const Ref<GameObject>& marker : v) Show(marker, false);
}

// Starts from "not the next node" and changes that only when node i directly follows the bought
// ones and both lists hold a price for it. With level 2, only node 3 can become buyable; it needs
// enough coins and enough diamonds, as one currency cannot make up for the other.
void StarTree::Sellect(int i) {
  DesellectAll();
  if (i >= 1 && i <= static_cast<int>(v.size())) Show(v[i - 1], true);
  Color caption = Toi;
  up = UpgradeState::upRoi;
  const int coinCost = PriceAt(coinPrice, i - 1), dmCost = PriceAt(dmPrice, i - 1);
  if (i == level + 1 && coinCost >= 0 && dmCost >= 0) {
    const bool affordable = coin >= coinCost && dm >= dmCost;
    up = affordable ? UpgradeState::okUpDc : UpgradeState::thieuTien;
    caption = affordable ? Sang : KoDuCoin;
  }
  if (Text* text = upgrageText.get()) text->color = caption;
  ShowInfo(i);
}

// A node outside 1 to 7 leaves the texts as they were, and a missing price leaves its own label
// unchanged.
void StarTree::ShowInfo(int i) {
  if (i < 1 || i > kNodes) return;
  const int coinCost = PriceAt(coinPrice, i - 1), dmCost = PriceAt(dmPrice, i - 1);
  if (coinCost >= 0) hub::SetText(coinPriceText, std::to_string(coinCost));
  if (dmCost >= 0) hub::SetText(dmPriceText, std::to_string(dmCost));
  hub::SetText(infoText, Description(i, lang));
}

void StarTree::Sound(const char* operation) {
  // The sound is requested by message from the main menu's object; without `main` it is skipped
  // and the purchase goes on.
  if (mainlv* menu = main.get()) menu->gameObject().SendMessage(operation);
}

void StarTree::UpgrageIt() {
  if (up != UpgradeState::okUpDc) {
    Sound("ClickLevelSellectFalse");
    return;
  }
  Sound("ClickBuy");
  // The level before the purchase is also the list index of the node being bought: at level 2,
  // node 3 costs coinPrice[2] and dmPrice[2]. Sellect set okUpDc only after finding both prices,
  // which is why the lists are indexed here without a check.
  const int bought = level;
  coin = SaturatingSub(coin, coinPrice[bought]);
  dm = SaturatingSub(dm, dmPrice[bought]);
  level = bought + 1;
  PrefStore& store = runtime().prefs();
  store.SetInt("Coin", coin);
  store.SetInt("DM", dm);
  store.SetInt(LevelKey(), level);
  store.Save();
  // BrightUp reads the level back from the store, so it has to follow the SetInt above. SelectNext
  // then judges the next node against the reduced wallet, so a further press buys only what the
  // remainder can pay for.
  BrightUp();
  SelectNext();
  ShowWallet();
}

// ---- Descriptions -------------------------------------------------------------------------------

namespace {

struct NodeText {
  const char* en;
  const char* ru;
  const char* de;
};

// Falls back to the English text when Pick returns null.
const char* Say(const NodeText& t, int language) {
  const char* s = lang::Pick(language, t.en, t.ru, t.de);
  return s ? s : t.en;
}

// Shared by the dash and the disguise panels.
constexpr NodeText kCooldown1{"Cooldown -1s", "восстановление - 1с", "Abkühlen -1s"};

}  // namespace

const char* StarTree::Description(int, int) const { return ""; }

// Nodes 1 to 5 share one text; only 6 and 7 have their own.
const char* StarTreeDash::Description(int node, int language) const {
  static constexpr NodeText kNode6{"Cooldown -1s", "восстановление - 1с", "Abkühlen -1s  "};
  static constexpr NodeText kNode7{"Cooldown -1s                       Destroys bear traps",
                                   "восстановление - 1с          Уничтожает медвежьи ловушки",
                                   "Abkühlen -1s                zerstört die Bärenfallen"};
  if (node == 7) return Say(kNode7, language);
  if (node == 6) return Say(kNode6, language);
  return Say(kCooldown1, language);
}

// SelectNext calls this on opening and after each purchase, so the shield appears as soon as the
// sixth node is bought.
void StarTreeDash::LevelShown() { Show(shield, level >= kShieldLevel); }

const char* StarTreeFi::Description(int node, int language) const {
  static constexpr NodeText kPlus3{"Critical chance +3%", "Критический шанс + 3%", "Kritische Chance +3%"};
  static constexpr NodeText kPlus4{"Critical chance +4%", "Критический шанс + 4%", "Kritische Chance +4%"};
  static constexpr NodeText kPlus5{"Critical chance +5%", "Критический шанс + 5%", "Kritische Chance +5%"};
  // Nodes 1 and 2 read +3%, 3 and 4 read +4%, and 5 to 7 read +5%.
  return Say(node <= 2 ? kPlus3 : node <= 4 ? kPlus4 : kPlus5, language);
}

const char* StarTreeHP::Description(int node, int language) const {
  static constexpr NodeText kLife{"Maximum life +1", "Макс. жизней + 1", "Maximale Leben +1"};
  static constexpr NodeText kShield2{"Shield duration +2s", "Длительность щита + 2с", "Schutzschilddauer + 2s"};
  static constexpr NodeText kShield3{"Shield duration +3s", "Длительность щита + 3с", "Schutzschilddauer + 3s"};
  // Odd nodes describe life; of the even ones, 2 and 4 read +2s and 6 reads +3s.
  if (node % 2 == 1) return Say(kLife, language);
  return Say(node == 6 ? kShield3 : kShield2, language);
}

const char* StarTreeTrans::Description(int node, int language) const {
  static constexpr NodeText kDuration{"Disguise duration + 1s", "Продолжительность маскировки + 1с", "Tarnungsdauer +1s"};
  static constexpr NodeText kCooldown2{"Cooldown -2s", "восстановление - 2с", "Abkühlen -2s"};
  // Node 7 is tested first because it is odd and would otherwise get the -1s text of nodes 1, 3
  // and 5.
  if (node == 7) return Say(kCooldown2, language);
  return Say(node % 2 == 1 ? kCooldown1 : kDuration, language);
}

}  // namespace nr
