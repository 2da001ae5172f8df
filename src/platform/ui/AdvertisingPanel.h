#pragma once
// The advertising stand-in's own full-screen panel in the game window, drawn over everything.
//
// An interstitial shows an "advertisement" card with a close button. A rewarded video shows a card
// that counts down kVideoSeconds of real time and then reports the video watched to the end; the
// close button (or Escape) before that reports it not watched. While the panel is up it takes the
// presses: key downs and pointer presses do not reach the game (releases still do, so that nothing
// stays held underneath). The window loop feeds it input, advances it with real time and draws it
// after the frame; headless runs have no panel and answer videos from the input script.
#include <string>

#include "platform/core/Math.h"
#include "platform/services/Advertising.h"
#include "platform/ui/TextRasterizer.h"

namespace nr {

class DrawList;
class Font;
class ResourceCache;

class AdvertisingPanel : public AdvertisingPresenter {
 public:
  static constexpr double kVideoSeconds = 5.0;
  // In reference canvas pixels (1280 x 720, origin bottom-left).
  static constexpr Rect kCloseButton{1100, 610, 150, 70};

  enum class Mode { Hidden, Interstitial, Rewarded };

  // Shows what `ads` requests from now on; `resources` provides the "Default" font.
  AdvertisingPanel(Advertising& ads, ResourceCache& resources);
  ~AdvertisingPanel() override;
  AdvertisingPanel(const AdvertisingPanel&) = delete;
  AdvertisingPanel& operator=(const AdvertisingPanel&) = delete;

  void PresentInterstitial() override;
  void PresentRewarded() override;
  void WithdrawRewarded() override;

  Mode mode() const { return mode_; }
  bool shown() const { return mode_ != Mode::Hidden; }
  double secondsLeft() const { return left_; }

  // Input while shown; true when the event is the panel's alone (a press), false when it should
  // also reach the game (a release) or the panel is hidden.
  bool Key(const std::string& name, bool down);
  bool Pointer(Vec2 canvasPoint, bool down);
  // Counts the video down by real seconds; at the end it is reported watched.
  void Advance(double realSeconds);
  // Appends the panel in canvas pixels; nothing while hidden.
  void Draw(DrawList& out);

 private:
  void Close(bool watched);
  void AddText(DrawList& out, TextRasterizer& raster, const std::string& s, int size, Vec2 centre, Color color);
  const Font* font();

  Advertising& ads_;
  ResourceCache& resources_;
  const Font* font_ = nullptr;
  bool fontResolved_ = false;
  Mode mode_ = Mode::Hidden;
  double left_ = 0;
  bool pressedClose_ = false;
  std::string countdown_;
  int countdownShown_ = -1;
  TextRasterizer title_, line_, close_;
};

}  // namespace nr
