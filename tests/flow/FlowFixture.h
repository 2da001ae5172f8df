#pragma once
// Truc1 with its hub (see HubFixture), plus what the death, pause and finish flows look at: the
// level's panels, the advertising requests and the store.
#include <string>

#include "../level/HubFixture.h"
#include "platform/anim/Animator.h"
#include "platform/services/Advertising.h"

namespace nr::test {

class FlowFixture : public HubFixture {
 protected:
  bool Shown(const std::string& path) {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
  }
  // "ad" events with this request and answer ("" for requests without an answer).
  size_t Ads(const std::string& request, const std::string& answer = "") {
    size_t n = 0;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "ad" && e["request"] == request && e.value("answer", "") == answer) ++n;
    return n;
  }
  size_t Errors(const std::string& containing) {
    size_t n = 0;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "error" && e["message"].get<std::string>().find(containing) != std::string::npos) ++n;
    return n;
  }
  // The clip family of the last sound on a hub source: "voice/death_fire_2" -> "voice/death_fire".
  std::string LastClipFamily(const std::string& source) {
    const std::string clip = LastClip(source);
    return clip.substr(0, clip.rfind('_'));
  }
  std::string State(const std::string& path) {
    Animator* a = Get<Animator>(path);
    return a ? a->stateName() : "<no animator at " + path + ">";
  }
};

}  // namespace nr::test
