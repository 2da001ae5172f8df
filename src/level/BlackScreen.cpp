/*
 * Forwards the fader's animation events to the level hub and writes the image's alpha, looking up
 * hub and image at each call.
 */
#include "level/BlackScreen.h"

#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/ui/Image.h"

namespace nr {

namespace {

// Null when no object has the tag or the tagged one lacks the component; the callers then drop the
// event.
MainEventsLog* Hub(const Scene& scene) {
  GameObject* go = scene.FindWithTag("MainEventLog");
  return go ? go->GetComponent<MainEventsLog>() : nullptr;
}

}  // namespace

void BlackScreen::Reflect(TypeBuilder<BlackScreen>& b) {
  b.Method("okmen", &BlackScreen::okmen)
      .Method("okmenlv1", &BlackScreen::okmenlv1)
      .Method("FadeAlpha", &BlackScreen::FadeAlpha);
}

void BlackScreen::okmen() {
  if (MainEventsLog* hub = Hub(scene())) hub->FadeInDone();
}

void BlackScreen::okmenlv1(int i) {
  if (MainEventsLog* hub = Hub(scene())) hub->FadeInDonelv1(i);
}

void BlackScreen::FadeAlpha(float alpha) {
  // Only alpha is written, so the image keeps its colour.
  if (auto* image = GetComponent<Image>()) image->color.a = alpha;
}

}  // namespace nr
