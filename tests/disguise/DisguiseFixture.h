#pragma once
// The hero on the flat and wall test maps with money in the wallet, for the disguise, the Check
// pose and the HUD indicators they drive.
#include <algorithm>
#include <string>

#include "../player/HeroFixture.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Image.h"

namespace nr::test {

class DisguiseFixture : public HeroFixture {
 protected:
  // The map settled, with `coins` and `diamonds` saved before the level starts.
  void Start(const std::string& map = "hero_flat.tmx", int coins = 1000, int diamonds = 10) {
    prefs().SetInt("Coin", coins);
    prefs().SetInt("DM", diamonds);
    LoadSettled(map);
    if (HasFatalFailure()) return;
    hub = hero->MainEventsLog_script.get();
    ASSERT_TRUE(hub);
  }

  bool Shown(const std::string& path) {
    GameObject* o = Find(path);
    return o && o->activeInHierarchy();
  }
  float Fill(const Ref<Image>& image) const { return image ? image->fillAmount() : -1.0f; }
  float Now() { return rt().Now(); }

  size_t Sounds(const std::string& clip) {
    size_t n = 0;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "sound" && e["clip"].get<std::string>().find(clip) != std::string::npos) ++n;
    return n;
  }

  MainEventsLog* hub = nullptr;
};

}  // namespace nr::test
