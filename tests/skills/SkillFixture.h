#pragma once
// The hero's skills on the flat test map, against targets built in the test: boxes with a tag and a
// recorder of the damage messages they hear.
#include <string>
#include <vector>

#include "../player/HeroFixture.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr::test {

// A target dummy: records "Hit", "Hit2" and "DashOver" with the point and the time they came.
// With `diesOfDash` it reports one kill to the hero the first time a dash touches it, as a
// foot soldier does.
class HitRecorder : public Component {
  NR_COMPONENT(HitRecorder, Component)

 public:
  struct Heard {
    std::string message;
    Vec2 point;
    float time;
  };
  std::vector<Heard> heard;
  NinjaMovementScript* diesOfDash = nullptr;

  void Hit(Vec2 p) { heard.push_back({"Hit", p, runtime().Now()}); }
  void Hit2(Vec2 p) { heard.push_back({"Hit2", p, runtime().Now()}); }
  void DashOver() {
    heard.push_back({"DashOver", {}, runtime().Now()});
    if (diesOfDash && Count("DashOver") == 1) ++diesOfDash->dashOk;
  }

  int Count(const std::string& m) const {
    int n = 0;
    for (const Heard& h : heard) n += h.message == m;
    return n;
  }
  // When `m` was first heard, or a negative time.
  float First(const std::string& m) const {
    for (const Heard& h : heard)
      if (h.message == m) return h.time;
    return -1;
  }

  static void Reflect(TypeBuilder<HitRecorder>& t) {
    t.Method("Hit", &HitRecorder::Hit).Method("Hit2", &HitRecorder::Hit2).Method("DashOver", &HitRecorder::DashOver);
  }
};

class SkillFixture : public HeroFixture {
 protected:
  struct TargetSpec {
    std::string tag = "Enemy";
    Vec2 size{0.4f, 1.2f};
    bool trigger = false;
    bool body = false;  // a dynamic body without gravity
    int layer = 0;      // 0 stops a dash; enemies sit on layers of their own
  };

  // A target box centred at `at`.
  HitRecorder* Target(const std::string& name, Vec2 at, const TargetSpec& spec) {
    GameObject* o = scene().CreateObject(name);
    o->SetTag(spec.tag);
    o->SetLayer(spec.layer);
    o->transform().SetPosition({at.x, at.y, 0});
    if (spec.body) o->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(spec.size);
    box->SetIsTrigger(spec.trigger);
    return o->AddComponent<HitRecorder>();
  }
  HitRecorder* Target(const std::string& name, Vec2 at) { return Target(name, at, TargetSpec{}); }

  MainEventsLog* Hub() { return hero->MainEventsLog_script.get(); }
  float Now() { return rt().Now(); }
};

}  // namespace nr::test
