#pragma once
// Sprite buttons in a small scene (tests/data/touch/sprite_buttons.json): a camera with the touch
// dispatcher over buttons and two plain colliders ("Plain", "Plain2") on layer 5, one collider on layer 0 it must not see and one beyond the
// ray's reach. One world unit is 100 canvas pixels and the world origin is the screen's centre.
#include <string>
#include <vector>

#include "GameFixture.h"
#include "platform/input/Input.h"

namespace nr::test {

// Writes down the dispatcher's messages to its object, in order.
class TouchProbe : public Component {
  NR_COMPONENT(TouchProbe, Component)

 public:
  static void Reflect(TypeBuilder<TouchProbe>& t) {
    t.Method("OnPress_IE", &TouchProbe::OnPress_IE)
        .Method("OnClick_IE", &TouchProbe::OnClick_IE)
        .Method("OnRelease_IE", &TouchProbe::OnRelease_IE);
  }
  void OnPress_IE(int i) { log.push_back("press " + std::to_string(i)); }
  void OnClick_IE() { log.push_back("click"); }
  void OnRelease_IE(int i) { log.push_back("release " + std::to_string(i)); }
  std::vector<std::string> log;
};

class TouchFixture : public GameFixture {
 protected:
  // The test scene borrows the sandbox's build index, so that a restart has somewhere to go.
  static constexpr int kButtonsIndex = 58;
  void LoadButtons() {
    LoadTestFile("touch/sprite_buttons.json", "Buttons", kButtonsIndex);
    Frames(1);
  }
  static Vec2 Screen(Vec2 world) { return {640 + 100 * world.x, 360 + 100 * world.y}; }
  Vec2 At(const std::string& object, Vec2 offset = {}) {
    const Vec3 p = Find(object)->transform().position();
    return Screen(Vec2{p.x, p.y} + offset);
  }
  void Touch(int finger, TouchPhase phase, Vec2 screen) {
    game.input().QueueTouch(finger, phase, screen);
    Frames(1);
  }
  TouchProbe& Probe(const std::string& object) { return *Find(object)->AddComponent<TouchProbe>(); }
};

}  // namespace nr::test
