// The costume and statue shops and the upgrade tree: buying with coins, putting an item in use,
// refusing, the special item, and the upgrade nodes bought in order for coins and diamonds together.
#include "MenuFixture.h"
#include "menus/ChoiseBtn.h"
#include "menus/ItemScript.h"
#include "menus/ShopCanvas.h"
#include "menus/StarTree.h"

namespace nr::test {
namespace {

// Buys, equips and refuses items in the two shops and then climbs the upgrade tree, checking after
// each step the stored coins and keys, the captions and badges, and the sound played. In a shop,
// choosing an item only selects it and works out a purchase state; the confirm button then acts on
// that state, so Choose() has to come before Confirm(). Both shops share one wallet but keep
// separate keys for the item in use. The tree works the same way with a selected node and an
// upgrade button, and takes two currencies at once.
constexpr const char* kCostumeShop = "Canvas/Shop1/Box";
constexpr const char* kStatueShop = "Canvas/Shop2/Box";

class ShopTest : public MenuFixture {
 protected:
  // The coins are stored before the menu loads, then the shop is reached as a player would reach
  // it, from the board through the catalogue.
  void OpenShop(const std::string& shop, int coins) {
    Returning();
    prefs().SetInt("Coin", coins);
    OpenMenu();
    Click("Canvas/LevelBoard/Dojo");
    Click(std::string("Canvas/Catalo/Box/") + shop);
  }
  void Choose(const char* box, const std::string& item) { Click(std::string(box) + "/List/" + item); }
  void Confirm(const char* box) { Click(std::string(box) + "/Confirm"); }
  // Gives access to mua, the state worked out for the chosen item, which tells apart cases that
  // share a caption: "BUY" is shown both with enough coins and with too few.
  ChoiseBtn* Confirmer(const char* box) { return Get<ChoiseBtn>(std::string(box) + "/Confirm"); }
  std::string Caption(const char* box) { return TextAt(std::string(box) + "/Confirm/Caption"); }
  bool Badge(const char* box, const std::string& item, const char* badge) {
    return Shown(std::string(box) + "/List/" + item + "/" + badge);
  }
};

TEST_F(ShopTest, ACostumeIsBoughtForItsPriceThenPutInUseBySecondConfirm) {
  // Exactly the price of NINJA2, so the purchase must succeed at equality and leave 0.
  OpenShop("Costumes", 1500);
  ASSERT_TRUE(Shown(kCostumeShop));
  EXPECT_TRUE(Badge(kCostumeShop, "NINJA1", "TInUse"));
  EXPECT_TRUE(Badge(kCostumeShop, "NINJA2", "TPrice"));
  EXPECT_EQ(TextAt(std::string(kCostumeShop) + "/List/NINJA2/TPrice/Price"), "1500");
  // Nothing is chosen yet, so there is nothing to confirm.
  EXPECT_FALSE(Shown(std::string(kCostumeShop) + "/Confirm"));

  Choose(kCostumeShop, "NINJA2");
  EXPECT_EQ(Caption(kCostumeShop), "BUY");
  // chuamuonmua is the state of an item not yet owned whose price is covered.
  EXPECT_EQ(Confirmer(kCostumeShop)->mua, PurchaseState::chuamuonmua);
  EXPECT_TRUE(Shown(std::string(kCostumeShop) + "/List/NINJA2/Glow"));
  Confirm(kCostumeShop);
  EXPECT_EQ(Sounds("ClickBuy"), 1u);
  EXPECT_EQ(prefs().GetInt("Coin"), 0);
  EXPECT_EQ(prefs().GetInt("NINJA2"), 1);
  EXPECT_EQ(prefs().GetString("NinjaInUse"), "NINJA1") << "buying does not put it in use";
  EXPECT_EQ(Caption(kCostumeShop), "USE");
  EXPECT_TRUE(Badge(kCostumeShop, "NINJA2", "TBuyed"));

  // The same button now equips, because buying changed the state of the item, which is still
  // chosen.
  Confirm(kCostumeShop);
  EXPECT_EQ(prefs().GetString("NinjaInUse"), "NINJA2");
  EXPECT_EQ(Sounds("ClickNomal"), 1u);
  EXPECT_TRUE(Badge(kCostumeShop, "NINJA2", "TInUse"));
  EXPECT_TRUE(Badge(kCostumeShop, "NINJA1", "TBuyed")) << "the costume used before shows it is owned";
  EXPECT_EQ(Confirmer(kCostumeShop)->mua, PurchaseState::muaroidangdung);

  // A third confirm finds the item owned and in use: it plays the refusal sound and charges
  // nothing.
  Confirm(kCostumeShop);
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u) << "the costume in use cannot be used again";
  EXPECT_EQ(prefs().GetInt("Coin"), 0);
}

TEST_F(ShopTest, ACoinShortOfThePriceIsRefused) {
  // The statue costs 600, so this is one coin short, the closest case that must fail.
  OpenShop("Statues", 599);
  Choose(kStatueShop, "bienhinh_da");
  EXPECT_EQ(Caption(kStatueShop), "BUY");
  EXPECT_EQ(Confirmer(kStatueShop)->mua, PurchaseState::deodutienmua);
  Confirm(kStatueShop);
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u);
  EXPECT_EQ(prefs().GetInt("Coin"), 599);
  // HasKey() is asked because GetInt() could not tell a missing key from a stored 0.
  EXPECT_FALSE(prefs().HasKey("bienhinh_da"));
}

TEST_F(ShopTest, ABoughtStatueBecomesTheDisguiseTheHeroTakes) {
  OpenShop("Statues", 700);
  Choose(kStatueShop, "bienhinh_da");
  // The first confirm buys, 700 - 600 = 100, and the second puts the statue in use.
  Confirm(kStatueShop);
  Confirm(kStatueShop);
  EXPECT_EQ(prefs().GetString("TransInUse"), "bienhinh_da");
  EXPECT_EQ(prefs().GetInt("Coin"), 100);
  EXPECT_EQ(prefs().GetString("NinjaInUse"), "NINJA1") << "the costume shop's key is another";
}

TEST_F(ShopTest, ASpecialItemOffersUnlockAndStaysLockedUntilItsKeyIsSet) {
  // Far more than any price tested here, so the refusal cannot come from a lack of coins.
  OpenShop("Costumes", 100000);
  Choose(kCostumeShop, "NINJA5");
  EXPECT_EQ(Caption(kCostumeShop), "UNLOCK");
  EXPECT_EQ(TextAt(std::string(kCostumeShop) + "/List/NINJA5/TPrice/Price"), "SOON");
  Confirm(kCostumeShop);
  // The unlock button answers with the buying sound although it takes no coins and stores no key.
  EXPECT_EQ(Sounds("ClickBuy"), 1u);
  EXPECT_EQ(prefs().GetInt("Coin"), 100000);
  EXPECT_FALSE(prefs().HasKey("NINJA5"));
  prefs().SetInt("NINJA5", 1);
  // Choosing the item again makes the shop look at the key just set; the state becomes
  // muaroikodung, owned but not in use.
  Choose(kCostumeShop, "NINJA5");
  EXPECT_EQ(Confirmer(kCostumeShop)->mua, PurchaseState::muaroikodung);
}

TEST_F(ShopTest, TheConfirmCaptionSpeaksTheMenusLanguage) {
  Returning();
  prefs().SetInt("Language", 1);
  prefs().SetInt("Coin", 2000);
  OpenMenu();
  Click("Canvas/LevelBoard/Dojo");
  Click("Canvas/Catalo/Box/Costumes");
  Choose(kCostumeShop, "NINJA2");
  EXPECT_EQ(Caption(kCostumeShop), "КУПИТЬ");
  // Buying rewrites the caption, and the new one has to be translated as well instead of falling
  // back to "USE".
  Confirm(kCostumeShop);
  EXPECT_EQ(Caption(kCostumeShop), "НАДЕТЬ");
}

TEST_F(ShopTest, RefreshAndSaveKeepsAPurchaseMadeSinceThePanelOpened) {
  OpenShop("Costumes", 2000);
  Choose(kCostumeShop, "NINJA2");
  Confirm(kCostumeShop);
  // The panel opened with 2000 coins and the purchase left 500. Writing back the amount seen at
  // opening would return the money, so the stored value has to win.
  Get<ShopCanvas>("Canvas/Shop1")->RefreshAndSave();
  EXPECT_EQ(prefs().GetInt("Coin"), 500);
  EXPECT_EQ(TextAt(std::string(kCostumeShop) + "/Wallet/CoinText"), "500");
}

// ---- The upgrade tree ---------------------------------------------------------------------------

class UpgradeTest : public ShopTest {
 protected:
  void OpenTree(int coins, int diamonds, int dashLevel = 0) {
    Returning();
    prefs().SetInt("Coin", coins);
    prefs().SetInt("DM", diamonds);
    // The level is stored before the load, so a test can start with some nodes already bought.
    prefs().SetInt("DashLevel", dashLevel);
    OpenMenu();
    Click("Canvas/LevelBoard/Dojo");
    Click("Canvas/Catalo/Box/Upgrades");
    // Fetched anew on each call, since the tree belongs to the scene that was just loaded.
    dash = Get<StarTree>("Canvas/Upgrade/Box/Dash");
    ASSERT_NE(dash, nullptr);
  }
  bool Lit(const std::string& panel, int node) {
    return Shown("Canvas/Upgrade/Box/" + panel + "/Nodes/Node" + std::to_string(node) + "/Light");
  }
  bool Marked(int node) { return Shown("Canvas/Upgrade/Box/Dash/Nodes/Node" + std::to_string(node) + "/Marker"); }
  StarTree* dash = nullptr;
};

TEST_F(UpgradeTest, NodesAreBoughtInOrderAndEachChargesCoinsAndDiamondsTogether) {
  OpenTree(100000, 100000);
  ASSERT_TRUE(Shown("Canvas/Upgrade/Box/Dash"));
  EXPECT_TRUE(Marked(1));
  EXPECT_EQ(dash->up, UpgradeState::okUpDc);
  // Running balances kept by the test, so each purchase is checked on its own and not just the
  // final sum.
  int coins = 100000, diamonds = 100000;
  for (int node = 1; node <= 7; ++node) {
    ASSERT_TRUE(Marked(node)) << node;
    // Nodes count from 1 and the price lists from 0: node 1 costs coinPrice[0] and node 7 costs
    // coinPrice[6].
    EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Dash/CoinPrice"), std::to_string(dash->coinPrice[node - 1]));
    EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Dash/DMPrice"), std::to_string(dash->dmPrice[node - 1]));
    Click("Canvas/Upgrade/Box/Dash/UpgradeButton");
    coins -= dash->coinPrice[node - 1];
    diamonds -= dash->dmPrice[node - 1];
    EXPECT_EQ(prefs().GetInt("DashLevel"), node);
    EXPECT_EQ(prefs().GetInt("Coin"), coins);
    EXPECT_EQ(prefs().GetInt("DM"), diamonds);
    EXPECT_TRUE(Lit("Dash", node));
    // The shield appears with the sixth node and stays for the seventh.
    EXPECT_EQ(Shown("Canvas/Upgrade/Box/Dash/Shield"), node >= 6) << node;
  }
  EXPECT_EQ(Sounds("ClickBuy"), 7u);
  EXPECT_TRUE(Marked(7)) << "once complete, node 7 stays chosen";
  EXPECT_EQ(dash->up, UpgradeState::upRoi);
  // An eighth click must neither raise the level past 7 nor play the buying sound.
  Click("Canvas/Upgrade/Box/Dash/UpgradeButton");
  EXPECT_EQ(prefs().GetInt("DashLevel"), 7);
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u);
  EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Dash/Info"), "Cooldown -1s                       Destroys bear traps");
}

TEST_F(UpgradeTest, ANodeThatIsNotNextOrTooDearIsRefused) {
  // Nodes 1 and 2 are bought, so 3 is the only one that may come next, and 5 diamonds are too few
  // for it.
  OpenTree(100000, 5, 2);
  EXPECT_TRUE(Lit("Dash", 2));
  EXPECT_FALSE(Lit("Dash", 3));
  dash->Sellect(5);
  // A node too far ahead gets the same state as a finished tree, upRoi, but its own price is still
  // shown.
  EXPECT_EQ(dash->up, UpgradeState::upRoi);
  EXPECT_EQ(Get<Text>("Canvas/Upgrade/Box/Dash/UpgradeButton/Label")->color, dash->Toi);
  EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Dash/CoinPrice"), std::to_string(dash->coinPrice[4]));
  Click("Canvas/Upgrade/Box/Dash/UpgradeButton");
  EXPECT_EQ(Sounds("ClickLevelFalse"), 1u);

  dash->Sellect(3);  // enough coins, too few diamonds
  EXPECT_EQ(dash->up, UpgradeState::thieuTien);
  EXPECT_EQ(Get<Text>("Canvas/Upgrade/Box/Dash/UpgradeButton/Label")->color, dash->KoDuCoin);
  Click("Canvas/Upgrade/Box/Dash/UpgradeButton");
  EXPECT_EQ(prefs().GetInt("DashLevel"), 2);
  // The coins would have been enough, yet none are taken: both currencies are paid together or not
  // at all.
  EXPECT_EQ(prefs().GetInt("Coin"), 100000);
}

TEST_F(UpgradeTest, TheTabsSwitchPanelsAndEachPanelKeepsItsOwnLevelAndTexts) {
  OpenTree(100000, 100000);
  // Changed after the menu has loaded, so the German text below shows that the panel looks up the
  // language when its tab opens.
  prefs().SetInt("Language", 2);
  Click("Canvas/Upgrade/Box/Tabs/TransTab");
  EXPECT_FALSE(Shown("Canvas/Upgrade/Box/Dash"));
  ASSERT_TRUE(Shown("Canvas/Upgrade/Box/Trans"));
  // The fallback of -1 shows that the key really exists with the value 0.
  EXPECT_EQ(prefs().GetInt("TransLevel", -1), 0);
  EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Trans/Info"), "Abkühlen -1s");
  Click("Canvas/Upgrade/Box/Trans/UpgradeButton");
  EXPECT_EQ(prefs().GetInt("TransLevel"), 1);
  EXPECT_EQ(prefs().GetInt("DashLevel"), 0);
  // After the purchase the next node is chosen, so the text moves on from the first node's effect
  // to the second's.
  EXPECT_EQ(TextAt("Canvas/Upgrade/Box/Trans/Info"), "Tarnungsdauer +1s");
}

}  // namespace
}  // namespace nr::test
