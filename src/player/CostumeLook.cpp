/*
 * Swaps the hero's current animation frame for the costume's drawing of it. Start settles the
 * costume name, where empty means no change. LateUpdate then passes each new frame through
 * Dressed, which remembers its answers in dressed_, including frames that have no costume drawing.
 */
#include "player/CostumeLook.h"

#include <cctype>

#include "platform/core/Runtime.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace nr {

void CostumeLook::Start() {
  costume = runtime().prefs().GetString("NinjaInUse");
  if (!ninjaSprite) ninjaSprite = GetComponent<SpriteRenderer>();
  // Only item names of letters and digits name a costume folder.
  for (char c : costume)
    if (!std::isalnum(static_cast<unsigned char>(c))) costume.clear();
  if (costume == kDefaultCostume) costume.clear();
}

Sprite* CostumeLook::Dressed(Sprite* frame) {
  if (!frame || costume.empty()) return frame;
  auto it = dressed_.find(frame);
  if (it != dressed_.end()) return it->second;
  Sprite* look = frame;
  const std::string& name = frame->name;
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) {
    // The costume part goes in before the last slash: "hero/run1" with the costume "NINJA2"
    // becomes "hero/costume/NINJA2/run1".
    const std::string variant = name.substr(0, slash) + "/costume/" + costume + name.substr(slash);
    if (Sprite* drawn = runtime().resources().Get<Sprite>(variant)) look = drawn;
  }
  dressed_[frame] = look;
  // A costume drawing maps to itself, so that meeting it again does not start a search for a
  // costume of the costume.
  dressed_[look] = look;
  return look;
}

void CostumeLook::LateUpdate() {
  SpriteRenderer* renderer = ninjaSprite.get();
  // shown_ is the sprite this method last left in the renderer; a different one means that a new
  // frame has been chosen.
  if (!renderer || costume.empty() || renderer->sprite == shown_) return;
  renderer->sprite = Dressed(renderer->sprite);
  shown_ = renderer->sprite;
}

}  // namespace nr
