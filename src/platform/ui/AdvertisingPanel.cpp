/*
 * Shows an advertisement over the game and tells ads_ how a rewarded one ended. mode_ steers
 * everything: the Present methods set it, Close hides the panel again, and the input, Advance and
 * Draw methods do nothing while it is Hidden. A rewarded video finishes through Close, either when
 * Advance runs left_ down to zero or when the player dismisses it, and Close passes the result to
 * Answer. WithdrawRewarded hides the video without an answer. The panel registers itself as
 * presenter and keeps a reference, so ads_ must outlive it.
 */
#include "platform/ui/AdvertisingPanel.h"

#include <cmath>

#include "platform/core/ContentError.h"
#include "platform/core/Resource.h"
#include "platform/render/DrawList.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/OverlayText.h"

namespace nr {

namespace {

constexpr Color kBackdrop{0.06f, 0.07f, 0.12f, 1};
constexpr Color kCard{0.17f, 0.2f, 0.34f, 1};
constexpr Color kAccent{0.97f, 0.84f, 0.58f, 1};
constexpr Color kButton{0.75f, 0.22f, 0.17f, 1};
constexpr Color kBarBack{1, 1, 1, 0.15f};
constexpr Color kWhite{1, 1, 1, 1};

void Box(DrawList& out, const Rect& r, Color c) {
  const Vec2 p[4] = {{r.x, r.y}, {r.x + r.w, r.y}, {r.x + r.w, r.y + r.h}, {r.x, r.y + r.h}};
  out.AddColorQuad(p, c);
}

}  // namespace

AdvertisingPanel::AdvertisingPanel(Advertising& ads, ResourceCache& resources) : ads_(ads), resources_(resources) {
  ads_.SetPresenter(this);
}

AdvertisingPanel::~AdvertisingPanel() {
  // Another presenter may have been set since construction; that one is left in place.
  if (ads_.presenter() == this) ads_.SetPresenter(nullptr);
}

void AdvertisingPanel::PresentInterstitial() {
  // A video on screen stays; the interstitial would only hide it.
  if (mode_ == Mode::Rewarded) return;
  mode_ = Mode::Interstitial;
  pressedClose_ = false;
}

// Replaces an interstitial that is still showing, and restarts the countdown if a video is already
// running.
void AdvertisingPanel::PresentRewarded() {
  mode_ = Mode::Rewarded;
  left_ = kVideoSeconds;
  pressedClose_ = false;
}

void AdvertisingPanel::WithdrawRewarded() {
  if (mode_ == Mode::Rewarded) mode_ = Mode::Hidden;
}

void AdvertisingPanel::Close(bool watched) {
  // Saved before the reset because only a rewarded video is answered; an interstitial simply
  // disappears.
  const Mode was = mode_;
  mode_ = Mode::Hidden;
  pressedClose_ = false;
  // The answer may open another advertisement; the panel is already closed by then.
  if (was == Mode::Rewarded) ads_.Answer(watched);
}

bool AdvertisingPanel::Key(const std::string& name, bool down) {
  if (!shown()) return false;
  if (!down) return false;
  if (name == "Escape") Close(false);
  return true;
}

bool AdvertisingPanel::Pointer(Vec2 canvasPoint, bool down) {
  if (!shown()) return false;
  if (down) {
    // Remembers where the press began. Sliding off the button before the release cancels the
    // close, and so does pressing elsewhere and releasing on it.
    pressedClose_ = kCloseButton.Contains(canvasPoint);
    return true;
  }
  // A press and release on the close button closes the panel.
  if (pressedClose_ && kCloseButton.Contains(canvasPoint)) Close(false);
  pressedClose_ = false;
  return false;
}

void AdvertisingPanel::Advance(double realSeconds) {
  if (mode_ != Mode::Rewarded) return;
  left_ -= realSeconds;
  if (left_ <= 0) {
    // Must come before Close: the answer may start another video, whose fresh left_ would
    // otherwise be overwritten.
    left_ = 0;
    Close(true);
  }
}

const Font* AdvertisingPanel::font() {
  // A separate flag, not a null test on font_, so that a lookup that yields null is not repeated
  // on every draw.
  if (!fontResolved_) {
    fontResolved_ = true;
    font_ = OverlayFont(resources_);
  }
  return font_;
}

void AdvertisingPanel::AddText(DrawList& out, TextRasterizer& raster, const std::string& s, int size, Vec2 centre,
                               Color color) {
  AddOverlayText(out, raster, font(), s, size, centre, color);
}

void AdvertisingPanel::Draw(DrawList& out) {
  if (!shown()) return;
  const Rect screen = ScreenOverlay::kCanvasRect;
  Box(out, screen, kBackdrop);
  Box(out, {240, 150, 800, 400}, kCard);
  AddText(out, title_, "Advertisement", 64, {640, 440}, kAccent);
  if (mode_ == Mode::Rewarded) {
    // Rounded up, so 4.2 seconds left reads as 5 and the last fraction of a second still reads as
    // 1.
    const int seconds = static_cast<int>(std::ceil(left_));
    if (seconds != countdownShown_) {  // the line changes once a second, not every frame
      countdownShown_ = seconds;
      countdown_ = "Video ends in " + std::to_string(seconds);
    }
    AddText(out, line_, countdown_, 34, {640, 330}, kWhite);
    // With 4.2 of 5 seconds left, done is 0.16 and the bar below is 96 of 600 pixels wide.
    const float done = static_cast<float>(1.0 - left_ / kVideoSeconds);
    Box(out, {340, 230, 600, 24}, kBarBack);
    Box(out, {340, 230, 600 * done, 24}, kAccent);
  } else {
    AddText(out, line_, "A stand-in for a real advertisement", 30, {640, 320}, kWhite);
  }
  Box(out, kCloseButton, kButton);
  AddText(out, close_, "Close", 32, {kCloseButton.x + kCloseButton.w / 2, kCloseButton.y + kCloseButton.h / 2}, kWhite);
}

}  // namespace nr
