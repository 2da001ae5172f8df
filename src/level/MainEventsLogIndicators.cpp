// The HUD's time indicators: the radial cooldown fills of the dash, shuriken, sword and disguise
// buttons, the disguise-time indicator that stands in for the skill buttons while the hero is
// disguised, and the Check button's hold gauge.
//
// The hero starts an indicator with a duration; every frame the hub shows the share of it still to
// run, on game time, so the fills freeze while the game is paused. An indicator that reaches 0 is
// emptied and stops. The indicators only show time: the hero's own timers decide what he may do.
#include "level/HubWidgets.h"
#include "level/MainEventsLog.h"
#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"

namespace nr {

using hub::ShowObjectOf;

namespace {

void SetIndicatorFill(const Ref<Image>& image, float fill) {
  if (Image* i = image.get()) i->SetFillAmount(fill);
}

// One indicator: its image, its running flag, its end time, its duration and its last fraction.
struct Indicator {
  Ref<Image> MainEventsLog::*image;
  bool MainEventsLog::*running;
  float MainEventsLog::*end;
  float MainEventsLog::*duration;
  float MainEventsLog::*last;
};

constexpr Indicator kDash{&MainEventsLog::DashCoolDown, &MainEventsLog::isDashFill, &MainEventsLog::timeDashFill,
                          &MainEventsLog::dtime, &MainEventsLog::colD};
constexpr Indicator kShuriken{&MainEventsLog::FiCoolDown, &MainEventsLog::isFiFill, &MainEventsLog::timeFiFill,
                              &MainEventsLog::ftime, &MainEventsLog::colF};
constexpr Indicator kSword{&MainEventsLog::FiCoolDown2, &MainEventsLog::isFiFill2, &MainEventsLog::timeFiFill2,
                           &MainEventsLog::ftime2, &MainEventsLog::colF};
constexpr Indicator kDisguiseCooldown{&MainEventsLog::TransCoolDown, &MainEventsLog::isTransFill,
                                      &MainEventsLog::timeTransFill, &MainEventsLog::ttime, &MainEventsLog::colT};
constexpr Indicator kDisguiseTime{&MainEventsLog::Trans2CoolDown, &MainEventsLog::isTrans2Fill,
                                  &MainEventsLog::timeTrans2Fill, &MainEventsLog::t2time, &MainEventsLog::colT2};
constexpr const Indicator* kIndicators[] = {&kDash, &kShuriken, &kSword, &kDisguiseCooldown, &kDisguiseTime};

void StartIndicator(MainEventsLog& hub, const Indicator& in, float t, float now) {
  hub.*in.duration = t;
  hub.*in.running = true;
  hub.*in.end = now + t;
}

void AdvanceIndicator(MainEventsLog& hub, const Indicator& in, float now) {
  if (!(hub.*in.running)) return;
  // A zero-length indicator has nothing left to show (and must not divide by zero).
  const float duration = hub.*in.duration;
  const float fraction = duration > 0 ? (hub.*in.end - now) / duration : 0.0f;
  hub.*in.last = fraction;
  if (fraction > 0) {
    SetIndicatorFill(hub.*in.image, fraction);
  } else {
    SetIndicatorFill(hub.*in.image, 0);
    hub.*in.running = false;
  }
}

}  // namespace

void MainEventsLog::UpdateIndicators() {
  if (fiGing) {
    FiGAdd += runtime().DeltaTime();
    const float fill = fiGTime > 0 ? FiGAdd / fiGTime : 1.0f;
    SetIndicatorFill(fiGSlide1, fill);
    SetIndicatorFill(fiGSlide2, fill);
  }
  const float now = runtime().Now();
  for (const Indicator* in : kIndicators) AdvanceIndicator(*this, *in, now);
}

void MainEventsLog::DashCoolDownFill(float t) { StartIndicator(*this, kDash, t, runtime().Now()); }
void MainEventsLog::FiCoolDownFill(float t) { StartIndicator(*this, kShuriken, t, runtime().Now()); }
void MainEventsLog::FiCoolDownFill2(float t) { StartIndicator(*this, kSword, t, runtime().Now()); }
void MainEventsLog::TransCoolDownFill(float t) { StartIndicator(*this, kDisguiseCooldown, t, runtime().Now()); }
void MainEventsLog::Trans2CoolDownFill(float t) { StartIndicator(*this, kDisguiseTime, t, runtime().Now()); }

void MainEventsLog::UpdateValue1(float cool) { SetIndicatorFill(DashCoolDown, cool); }
void MainEventsLog::UpdateValue2(float cool) { SetIndicatorFill(FiCoolDown, cool); }
void MainEventsLog::UpdateValue22(float cool) { SetIndicatorFill(FiCoolDown2, cool); }
void MainEventsLog::UpdateValue3(float cool) { SetIndicatorFill(TransCoolDown, cool); }
void MainEventsLog::UpdateValue4(float cool) { SetIndicatorFill(Trans2CoolDown, cool); }

void MainEventsLog::FiGCoolDownFill(float t) {
  Tween::Value(*this, 1, 0, t, [this](float v) { UpdateValue3(v); });
}

void MainEventsLog::FiGPress(float t) {
  if (!enoughToCheck) return;
  ShowObjectOf(fiGSlideBorder, true);
  ShowObjectOf(fiGSlide1, true);
  ShowObjectOf(fiGSlide2, true);
  FiGAdd = 0;
  fiGTime = t;
  fiGing = true;
  SetIndicatorFill(fiGSlide1, 0);
  SetIndicatorFill(fiGSlide2, 0);
}

void MainEventsLog::FiGRelease() {
  ShowObjectOf(fiGSlideBorder, false);
  ShowObjectOf(fiGSlide1, false);
  ShowObjectOf(fiGSlide2, false);
  fiGing = false;
  FiGAdd = 0;
}

}  // namespace nr
