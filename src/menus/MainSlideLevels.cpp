/*
 * Moves a chapter's strip of level buttons and keeps its scroll total and entry requirement. Three
 * things move the strip: the slide on enable, the slide after a newly selected button, and a drag.
 * They all write through SlideLevel, and each new slide or drag first cancels the running tween so
 * that two do not fight over the same position. `target` holds one strip position per level, and
 * its smallest and largest values bound the drag and the follow slide.
 */
#include "menus/MainSlideLevels.h"

#include <algorithm>

#include "level/HubWidgets.h"
#include "platform/anim/Tween.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UISystem.h"

namespace nr {

void MainSlideLevels::Reflect(TypeBuilder<MainSlideLevels>& t) {
  t.Field("content", &MainSlideLevels::content)
      .Field("bigLevelName", &MainSlideLevels::bigLevelName)
      .Field("scrollTongText", &MainSlideLevels::scrollTongText)
      .Field("required", &MainSlideLevels::required)
      .Field("requiredKey", &MainSlideLevels::requiredKey)
      .Field("requiredValue", &MainSlideLevels::requiredValue)
      .Field("firstLevel", &MainSlideLevels::firstLevel)
      .Field("requiredText", &MainSlideLevels::requiredText)
      .Field("target", &MainSlideLevels::target)
      .Field("fr", &MainSlideLevels::fr)
      .Field("target1", &MainSlideLevels::target1)
      .Field("fr1", &MainSlideLevels::fr1)
      .Field("lvMax", &MainSlideLevels::lvMax)
      .Field("allScroll", &MainSlideLevels::allScroll)
      .Field("tg", &MainSlideLevels::tg)
      .Field("scrollTong", &MainSlideLevels::scrollTong)
      .Method("SlideLevel", &MainSlideLevels::SlideLevel)
      .Method("OnBeginDrag", &MainSlideLevels::OnBeginDrag)
      .Method("OnDrag", &MainSlideLevels::OnDrag);
}

// The walk covers fifteen names whatever the chapter's length, so a ten-level chapter goes through
// it too.
int MainSlideLevels::ChapterScrolls(const PrefStore& store, const std::string& prefix) {
  if (!store.HasKey(prefix + "1")) return 0;
  int total = 0;
  for (int i = kLevelsPerChapter; i >= 1; --i) total += store.GetInt(prefix + std::to_string(i) + "Scroll");
  return total;
}

// A requirement of 20 is lacking at 19 scrolls and met at 20. The message goes out in Awake
// because LevelButton::Start reads the flag it sets.
void MainSlideLevels::Awake() {
  if (!required) return;
  const int total = ChapterScrolls(runtime().prefs(), requiredKey);
  const bool lacking = total < requiredValue;
  if (lacking)
    if (GameObject* first = firstLevel.get()) first->SendMessage("CheckFirstLevel");
  hub::Show(requiredText, lacking);
}

void MainSlideLevels::Start() {
  scrollTong = ChapterScrolls(runtime().prefs(), bigLevelName);
  hub::SetText(scrollTongText, std::to_string(scrollTong) + TotalSuffix());
}

void MainSlideLevels::OnEnable() {
  const PrefStore& store = runtime().prefs();
  RectTransform* strip = content.get();
  if (!strip || !store.HasKey(bigLevelName + "1")) return;
  // The strip's place in its row, in canvas pixels.
  fr = strip->anchoredPosition.x;
  fr1 = strip->anchoredPosition;
  int highest = 1;
  tg = false;
  // Runs from the top down and stops at the first open level, leaving its name in lvMax. If levels
  // 2 to 15 are all closed, `highest` stays 1.
  for (int i = kLevelsPerChapter; i >= 2 && !tg; --i) {
    lvMax = bigLevelName + std::to_string(i);
    if (store.GetInt(lvMax) == 1) {
      highest = i;
      tg = true;
    }
  }
  // Level 7 uses target[6], so at least seven entries are needed; with fewer the strip stays where
  // it is.
  if (static_cast<int>(target.size()) < highest) return;  // no position given for that level
  target1 = target[highest - 1];
  Tween::CancelAll(*this);
  Tween::Value(*this, fr, target1, kSlideSeconds, [this](float x) { SlideLevel(x); }).SetEase(Ease::OutQuad);
}

void MainSlideLevels::Update() {
  const UISystem* ui = scene().GetSystem<UISystem>();
  const Selectable* chosen = ui ? ui->selected() : nullptr;
  // Acting just on a change of selection lets the player drag the strip away from the selected
  // button without it being pulled back every frame.
  if (chosen == followed_) return;
  followed_ = chosen;
  RectTransform* row = content.get();
  const auto* own = GetComponent<RectTransform>();
  // The button must be a direct child of the strip, because its anchored position is added to the
  // strip's own below.
  if (!chosen || !row || !own || target.empty() || chosen->transform().parent() != &row->transform()) return;
  const auto* button = chosen->GetComponent<RectTransform>();
  if (!button) return;
  const float half = own->rect().w / 2 - kFollowMargin;
  const float shown = button->anchoredPosition.x + row->anchoredPosition.x;
  if (shown >= -half && shown <= half) return;
  const auto [lo, hi] = std::minmax_element(target.begin(), target.end());
  // With a view 800 wide, `half` is 400 - 60 = 340. A button at 700 on a strip at -200 shows at
  // 500, which is 160 too far right, so the strip goes to -360 and the button lands at 340, unless
  // the clamp stops it sooner.
  const float to = std::clamp(row->anchoredPosition.x - (shown > half ? shown - half : shown + half), *lo, *hi);
  Tween::CancelAll(*this);
  Tween::Value(*this, row->anchoredPosition.x, to, kFollowSeconds, [this](float x) { SlideLevel(x); })
      .SetEase(Ease::OutQuad);
}

void MainSlideLevels::OnBeginDrag(Vec2 position) {
  Tween::CancelAll(*this);  // the hand takes over from the slide
  dragX_ = position.x;
}

void MainSlideLevels::OnDrag(Vec2 position) {
  RectTransform* strip = content.get();
  if (!strip || target.empty()) return;
  const auto [lo, hi] = std::minmax_element(target.begin(), target.end());
  // Moves by the distance since the last event. dragX_ follows the pointer even while the clamp
  // holds the strip, so turning back moves it at once.
  SlideLevel(std::clamp(strip->anchoredPosition.x + position.x - dragX_, *lo, *hi));
  dragX_ = position.x;
}

void MainSlideLevels::SlideLevel(float x) {
  RectTransform* strip = content.get();
  if (!strip) return;
  strip->anchoredPosition.x = x;
}

}  // namespace nr
