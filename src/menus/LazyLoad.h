#pragma once
// Shows `GO` a moment (`TimeDelay` seconds) after this component is enabled, and hides it again
// when the component is disabled: a panel's heavier part appears just after the panel opens.
#include "platform/core/Component.h"

namespace nr {

class LazyLoad : public Component {
  NR_COMPONENT(LazyLoad, Component)

 public:
  static void Reflect(TypeBuilder<LazyLoad>& t) {
    t.Field("GO", &LazyLoad::GO).Field("TimeDelay", &LazyLoad::TimeDelay).Method("LazyEnable", &LazyLoad::LazyEnable);
  }

  Ref<GameObject> GO;
  float TimeDelay = 0.3f;

  void Awake() override { Hide(); }
  void OnEnable() override { Invoke("LazyEnable", TimeDelay); }
  void OnDisable() override {
    CancelInvoke("LazyEnable");
    Hide();
  }
  void LazyEnable() {
    if (GameObject* go = GO.get()) go->SetActive(true);
  }

 private:
  void Hide() {
    if (GameObject* go = GO.get()) go->SetActive(false);
  }
};

}  // namespace nr
