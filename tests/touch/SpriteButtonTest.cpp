// The Touch_BTN_ buttons: they light while pressed, act once on a tap, and not at all when the
// finger slides off or when a release comes without a press; the share buttons save a screenshot.
#include <unistd.h>

#include <filesystem>

#include "TouchFixture.h"
#include "menus/Touch_BTN_Next.h"
#include "menus/Touch_BTN_ShareFB.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"

namespace nr::test {

// Loads the button scene afresh for each test and plays touches into it by canvas position, so a
// button is reached through the camera's dispatcher and not by a direct call. Results are read
// from the button's fields, the scene's name and the event log. Each touch step runs one frame, so
// a press and its release fall in different frames.
class SpriteButtonTest : public TouchFixture {
 protected:
  void SetUp() override { LoadButtons(); }
  void Tap(const std::string& object) {
    Touch(0, TouchPhase::Began, At(object));
    Touch(0, TouchPhase::Ended, At(object));
  }
  // Searches from the end, so the newest event of the kind wins. The static null keeps the
  // returned reference valid when none matches; reading a key from it throws, which fails the
  // test.
  const nlohmann::json& LastEvent(const std::string& kind) {
    static const nlohmann::json none;
    const auto& all = rt().events().events();
    for (auto it = all.rbegin(); it != all.rend(); ++it)
      if ((*it)["kind"] == kind) return *it;
    return none;
  }
};

TEST_F(SpriteButtonTest, APressLightsTheButtonAndATapOnNextLoadsItsLevel) {
  auto& next = *Get<Touch_BTN_Next>("Next");
  Touch(0, TouchPhase::Began, At("Next"));
  EXPECT_TRUE(next.tg);
  EXPECT_EQ(Get<SpriteRenderer>("Next")->color, next.ColorON);
  // The release replaces the scene, so the button is read only before it.
  Touch(0, TouchPhase::Ended, At("Next"));
  EXPECT_EQ(scene().name(), "Truc2");
}

TEST_F(SpriteButtonTest, SlidingOffDropsThePressAndALaterReleaseDoesNothing) {
  auto& next = *Get<Touch_BTN_Next>("Next");
  Touch(0, TouchPhase::Began, At("Next"));
  Touch(0, TouchPhase::Ended, Screen({-5, -3}));
  EXPECT_FALSE(next.tg);
  EXPECT_EQ(Get<SpriteRenderer>("Next")->color, next.ColorOFF) << "dimmed again";
  Touch(0, TouchPhase::Began, Screen({-5, -3}));
  Touch(0, TouchPhase::Ended, At("Next"));
  // One more frame, so that a scene load still pending would show in the name.
  Frames(1);
  EXPECT_EQ(scene().name(), "Buttons") << "a release without its press does not act";
}

TEST_F(SpriteButtonTest, RestartLoadsTheRunningSceneAgainByItsBuildIndex) {
  Tap("Restart");
  EXPECT_EQ(LastEvent("scene")["index"], kButtonsIndex);
}

TEST_F(SpriteButtonTest, ShareSavesAScreenshotAndSaysWhere) {
  const auto dir = std::filesystem::temp_directory_path() / ("nr_share_" + std::to_string(::getpid()));
  // Process numbers come round again, so leftovers of an earlier run are cleared first.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  auto& share = *Get<Touch_BTN_ShareFB>("Share");
  share.folder = dir.string();
  share.savedText = scene().CreateObject("Notice")->AddComponent<Text>();
  // The file name is made from this clock, so it is set before the tap.
  rt().clock().Set(1767268800);  // 2026-01-01 12:00:00 UTC
  Tap("Share");
  Frames(1);
  const auto shot = dir / "NightRaven-20260101-120000.png";
  EXPECT_EQ(share.lastSaved(), shot.string());
  EXPECT_TRUE(std::filesystem::is_regular_file(shot));
  EXPECT_GT(std::filesystem::file_size(shot), 1000u);
  EXPECT_EQ(share.savedText->text, "Screenshot saved to " + shot.string());
  EXPECT_EQ(LastEvent("log")["message"], "Screenshot saved to " + shot.string());
  std::filesystem::remove_all(dir);
}

}  // namespace nr::test
