#pragma once
// Dresses the hero in the costume in use ("NinjaInUse"): after each animation step the frame the
// animator chose is shown in the costume's own drawing ("hero/costume/<ITEM>/<frame>"), when the
// costume has one; frames without a costume drawing, and the default costume, keep their look.
// Each frame is looked up once; afterwards a frame change costs one table lookup.
#include <string>
#include <unordered_map>

#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

class Sprite;
class SpriteRenderer;

class CostumeLook : public Component {
  NR_COMPONENT(CostumeLook, Component)

 public:
  static void Reflect(TypeBuilder<CostumeLook>& t) {
    t.Field("ninjaSprite", &CostumeLook::ninjaSprite).Field("costume", &CostumeLook::costume);
  }

  static constexpr const char* kDefaultCostume = "NINJA1";

  // The hero's animated sprite; this object's own renderer when left unset.
  Ref<SpriteRenderer> ninjaSprite;
  // The costume in use, read at start.
  std::string costume;

  void Start() override;
  void LateUpdate() override;

  // The costume's drawing of `frame`, or `frame` itself when the costume has none.
  Sprite* Dressed(Sprite* frame);

 private:
  std::unordered_map<const Sprite*, Sprite*> dressed_;
  const Sprite* shown_ = nullptr;
};

}  // namespace nr
