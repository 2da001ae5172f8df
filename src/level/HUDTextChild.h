#pragma once
// One floating pop-up of a HUDText pool: a world-space text ("+5", "-200", "Critical") that shows,
// flies up and slightly aside (ShowOut pushes its rigid body once) and hides itself again after
// `lifetime` seconds, fading out over the last part of it.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class TextMesh;

class HUDTextChild : public Component {
  NR_COMPONENT(HUDTextChild, Component)

 public:
  static void Reflect(TypeBuilder<HUDTextChild>& t);

  static constexpr float kPushForce = 1500;
  static constexpr int kSortingOrder = 50;

  Ref<TextMesh> t;
  Ref<Animator> anim;
  float lifetime = 1.0f;  // seconds a pop-up stays up
  float fadeTime = 0.3f;  // the last seconds of it, fading out

  // "+n" for a gain, n as it is otherwise (a loss keeps its minus sign, 0 shows as 0); at `p`, pushed.
  void ShowOut(int textShow, Color c, Transform& p);
  // The same text, where the pop-up already is, without a push.
  void Show(int textShow, Color c);
  void ShowPos(const std::string& textShow, Color c, Vec3 p);

  static std::string AmountText(int n);

  void Start() override;
  void Update() override;

 private:
  void Begin(Color c);
  void MoveTo(Vec3 p);

  float shownAt_ = 0;
  Color color_{1, 1, 1, 1};
};

}  // namespace nr
