#pragma once
// One chapter's strip on the level board. At creation it checks the chapter's scroll requirement
// (the scrolls of the chapter before must reach `requiredValue`, or the chapter's first level is
// locked and the requirement notice shown); at start it shows the chapter's scroll total; each
// time it is shown it slides, in one second, to show the chapter's highest unlocked level. A
// pointer dragged along the strip scrolls it by hand, within the positions of `target`, and a
// button chosen by keyboard or pad outside the view slides the strip to bring it in.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class RectTransform;
class Text;

class MainSlideLevels : public Component {
  NR_COMPONENT(MainSlideLevels, Component)

 public:
  static void Reflect(TypeBuilder<MainSlideLevels>& t);

  static constexpr int kLevelsPerChapter = 15;
  static constexpr float kSlideSeconds = 1;
  static constexpr float kFollowSeconds = 0.25f;
  // How far inside the strip's edges a chosen button is kept.
  static constexpr float kFollowMargin = 60;

  Ref<RectTransform> content;
  std::string bigLevelName;
  Ref<Text> scrollTongText;
  bool required = false;
  std::string requiredKey;
  int requiredValue = 0;
  Ref<GameObject> firstLevel;
  Ref<GameObject> requiredText;
  std::vector<float> target;
  float fr = 0;
  float target1 = 0;
  Vec2 fr1{};
  std::string lvMax, allScroll;
  bool tg = false;
  int scrollTong = 0;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void SlideLevel(float x);
  void OnBeginDrag(Vec2 position);
  void OnDrag(Vec2 position);

  // The sum of the chapter's scroll records, or 0 when its first level has no key yet.
  static int ChapterScrolls(const class PrefStore& store, const std::string& prefix);

 protected:
  float dragX_ = 0;
  const Component* followed_ = nullptr;

  // What follows the total on the strip ("/45" for a chapter of fifteen levels).
  virtual const char* TotalSuffix() const { return "/45"; }
};

// The same strip for a chapter of ten levels ("/30").
class MainSlideLevels1 : public MainSlideLevels {
  NR_COMPONENT(MainSlideLevels1, MainSlideLevels)

 public:
  static void Reflect(TypeBuilder<MainSlideLevels1>&) {}

 protected:
  const char* TotalSuffix() const override { return "/30"; }
};

}  // namespace nr
