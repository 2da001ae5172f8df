#pragma once
// The landmarks on a flat test map (tests/data/landmarks/landmarks.tmx, on the game's level base): beyond the hero's opening walk-in,
// two checkpoints, a finish gate, a portal gate, the boss gate with the trigger line that starts
// the fight, the boss checkpoint, a kill-zone block and a finish stone, each a few units apart.
// The hero is moved into a landmark at once and the physics steps do the rest.
#include <string>
#include <vector>

#include "../player/HeroFixture.h"
#include "platform/anim/Animator.h"
#include "platform/physics/BoxCollider2D.h"

namespace nr::test {

// Records the finish messages the gates send to the hero's object, with their argument.
class GateMessages : public Component {
  NR_COMPONENT(GateMessages, Component)

 public:
  struct Heard {
    std::string message;
    GameObject* gate;
  };
  std::vector<Heard> heard;

  void CongFinish(GameObject* g) { heard.push_back({"CongFinish", g}); }
  void CongBai1(GameObject* g) { heard.push_back({"CongBai1", g}); }
  void CongPortal(GameObject* g) { heard.push_back({"CongPortal", g}); }

  static void Reflect(TypeBuilder<GateMessages>& t) {
    t.Method("CongFinish", &GateMessages::CongFinish)
        .Method("CongBai1", &GateMessages::CongBai1)
        .Method("CongPortal", &GateMessages::CongPortal);
  }
};

class LandmarkFixture : public HeroFixture {
 protected:
  void SetUp() override {
    LoadSettled("../landmarks/landmarks.tmx");
    if (HasFatalFailure()) return;
    gateMessages = heroObject->AddComponent<GateMessages>();
    eventsFrom = rt().events().events().size();
  }

  // Puts the hero (feet on the ground) at x and lets `steps` physics steps run.
  void HeroAt(float x, int steps = 3) {
    Teleport({x, Pos().y});
    Steps(steps);
  }
  // Takes the hero far away from every landmark.
  void HeroAway() { HeroAt(1.5f); }

  GameObject* Landmark(const std::string& name) { return Find("Landmarks/" + name); }
  Vec3 LandmarkPos(const std::string& name) { return Landmark(name)->transform().position(); }

  // Sound events of the source at `path`, in order, as clip names.
  std::vector<std::string> Sounds(const std::string& path) {
    std::vector<std::string> clips;
    const auto& events = rt().events().events();
    for (size_t i = eventsFrom; i < events.size(); ++i)
      if (events[i]["kind"] == "sound" && events[i]["source"] == path) clips.push_back(events[i]["clip"]);
    return clips;
  }

  std::string State(const std::string& name) { return Landmark(name)->GetComponent<Animator>()->stateName(); }

  GateMessages* gateMessages = nullptr;
  size_t eventsFrom = 0;  // sounds before this event (earlier runs, the walk-in) are not counted
};

}  // namespace nr::test
