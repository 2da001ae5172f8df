// The advertising stand-in's panel in the window: what it answers, which input it keeps, and that it
// draws only while shown.
#include "UITestKit.h"
#include "platform/render/DrawList.h"
#include "platform/services/Advertising.h"
#include "platform/ui/AdvertisingPanel.h"

namespace nr::test {

// Puts requests to the service, then feeds time, keys and pointer events straight to the panel
// that presents it, with no frames run. The panel takes up a request at once, and a video's
// outcome comes back through the request's callback into a list kept by the fixture. Tests
// therefore check both ends: whether the panel is still shown, and what the requester was told.
class AdvertisingPanelTest : public UITest {
 protected:
  AdvertisingPanelTest() : ads(rt), panel(ads, rt.resources()) {}
  void RequestVideo() {
    // Each call of the callback adds one word, so comparing the whole list checks the outcome and
    // also that it came exactly once.
    ads.RequestRewarded([this](bool watched) { answers.push_back(watched ? "watched" : "closed"); });
  }
  static Vec2 Centre(const Rect& r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

  // Must stay declared before the panel, which is constructed from it. Members are destroyed in
  // reverse order, so the panel can still reach the service when it lets go of it.
  Advertising ads;
  AdvertisingPanel panel;
  std::vector<std::string> answers;
};

TEST_F(AdvertisingPanelTest, AVideoWatchedForFiveSecondsIsReportedWatched) {
  RequestVideo();
  ASSERT_EQ(panel.mode(), AdvertisingPanel::Mode::Rewarded);
  for (int i = 0; i < 4 * 60; ++i) panel.Advance(1.0 / 60);
  EXPECT_TRUE(answers.empty());
  // 240 steps make 4 seconds; 61 more make 301, or about 5.02 seconds. The step beyond 300 keeps
  // rounding in the summed 1/60ths from leaving the total just short of five.
  for (int i = 0; i < 61; ++i) panel.Advance(1.0 / 60);
  EXPECT_EQ(answers, std::vector<std::string>{"watched"});
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(ads.rewardedPending());
}

TEST_F(AdvertisingPanelTest, ClosingTheVideoEarlyReportsItNotWatched) {
  const struct {
    const char* how;
  } cases[] = {{"close button"}, {"Escape"}};
  for (const auto& c : cases) {
    // Both cases share the fixture, so the first one's "closed" has to go before the second is
    // compared.
    answers.clear();
    RequestVideo();
    panel.Advance(2.0);
    if (std::string(c.how) == "Escape") {
      EXPECT_TRUE(panel.Key("Escape", true));
    } else {
      EXPECT_TRUE(panel.Pointer(Centre(AdvertisingPanel::kCloseButton), true));
      EXPECT_FALSE(panel.Pointer(Centre(AdvertisingPanel::kCloseButton), false)) << "the release also reaches the game";
    }
    EXPECT_EQ(answers, std::vector<std::string>{"closed"}) << c.how;
    EXPECT_FALSE(panel.shown()) << c.how;
  }
}

TEST_F(AdvertisingPanelTest, WhileShownThePanelKeepsThePressesAndLetsReleasesThrough) {
  ads.RequestInterstitial();
  ASSERT_EQ(panel.mode(), AdvertisingPanel::Mode::Interstitial);
  EXPECT_TRUE(panel.Key("Space", true));
  EXPECT_FALSE(panel.Key("Space", false));
  EXPECT_TRUE(panel.Pointer({640, 360}, true));
  EXPECT_FALSE(panel.Pointer({640, 360}, false));
  EXPECT_TRUE(panel.shown()) << "only the close button closes it";
  // Pressed elsewhere and released on the button is no click.
  panel.Pointer({640, 360}, true);
  panel.Pointer(Centre(AdvertisingPanel::kCloseButton), false);
  EXPECT_TRUE(panel.shown());
  // Escape ends an interstitial as well as a video.
  panel.Key("Escape", true);
  EXPECT_FALSE(panel.shown());
  EXPECT_FALSE(panel.Key("Space", true)) << "hidden, it takes nothing";
  EXPECT_FALSE(panel.Pointer({640, 360}, true));
}

TEST_F(AdvertisingPanelTest, AnInterstitialDoesNotHideAVideoAndADroppedVideoCloses) {
  RequestVideo();
  ads.RequestInterstitial();
  EXPECT_EQ(panel.mode(), AdvertisingPanel::Mode::Rewarded);
  // Dropping the request on the service's side closes the panel too, without running the callback.
  ads.DropPending();
  EXPECT_FALSE(panel.shown());
  EXPECT_TRUE(answers.empty()) << "a dropped video is never answered";
}

TEST_F(AdvertisingPanelTest, ItDrawsOverTheWholeScreenOnlyWhileShown) {
  DrawList list;
  panel.Draw(list);
  EXPECT_TRUE(list.commands().empty());
  RequestVideo();
  panel.Draw(list);
  ASSERT_FALSE(list.commands().empty());
  // The bounds start inside out, so the first vertex replaces all four.
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (const DrawVertex& v : list.vertices()) {
    minX = std::min(minX, v.position.x);
    maxX = std::max(maxX, v.position.x);
    minY = std::min(minY, v.position.y);
    maxY = std::max(maxY, v.position.y);
  }
  EXPECT_LE(minX, 0.0f);
  EXPECT_GE(maxX, 1280.0f);
  EXPECT_LE(minY, 0.0f);
  EXPECT_GE(maxY, 720.0f);
  bool text = false;
  for (const DrawCommand& c : list.commands()) text = text || c.texture != nullptr;
  EXPECT_TRUE(text) << "the card has its words";
}

TEST_F(AdvertisingPanelTest, ThePanelLetsGoOfTheServiceWhenItGoes) {
  {
    // The newer panel takes the presenter's place from the fixture's panel. Its destruction leaves
    // the place empty and does not hand it back, which is why the fixture's panel stays hidden
    // below.
    AdvertisingPanel second(ads, rt.resources());
    EXPECT_EQ(ads.presenter(), &second);
  }
  EXPECT_EQ(ads.presenter(), nullptr);
  ads.RequestInterstitial();  // no panel: recorded only
  EXPECT_FALSE(panel.shown());
}

}  // namespace nr::test
