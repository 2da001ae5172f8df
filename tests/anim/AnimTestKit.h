#pragma once
// A runtime with animation installed, sprites made on demand (named "<anything>", 10×10 pixels),
// controllers parsed from JSON strings, and a component that records the messages it receives.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationInstall.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace nr::test {

// Receives clip events: each call is logged as "<name>" or "<name>:<argument>".
class EventRecorder : public Component {
  NR_COMPONENT(EventRecorder, Component)

 public:
  static void Reflect(TypeBuilder<EventRecorder>& b) {
    b.Method("Hit", &EventRecorder::Hit)
        .Method("Step", &EventRecorder::Step)
        .Method("Say", &EventRecorder::Say)
        .Method("Power", &EventRecorder::Power)
        .Method("GoB", &EventRecorder::GoB);
  }
  std::vector<std::string> log;

  void Hit() { log.push_back("Hit"); }
  void Step(int i) { log.push_back("Step:" + std::to_string(i)); }
  void Say(const std::string& s) { log.push_back("Say:" + s); }
  void Power(float f) { log.push_back("Power:" + std::to_string(f).substr(0, 4)); }
  void GoB() {
    log.push_back("GoB");
    GetComponent<Animator>()->Play("B");
  }
  int Count(const std::string& entry) const {
    int n = 0;
    for (const auto& e : log) n += e == entry;
    return n;
  }
};

// A stand-in for a collider: something a clip track can switch on and off by type name.
class HitBox : public Component {
  NR_COMPONENT(HitBox, Component)

 public:
  static void Reflect(TypeBuilder<HitBox>&) {}
};

class AnimTest : public ::testing::Test {
 protected:
  AnimTest() : rt(prefs, 7) {
    rt.SetQuietLog(true);
    InstallAnimation(rt, NR_TEST_DATA_DIR "/anim");
    rt.resources().SetLoader(typeid(Sprite), [](const std::string&) -> std::unique_ptr<Resource> {
      auto s = std::make_unique<Sprite>();
      s->rect = {0, 0, 10, 10};
      return s;
    });
    scene = &rt.CreateEmptyScene();
  }

  AnimatorController* Controller(const std::string& json) {
    controllers_.push_back(AnimatorControllerReader::Parse(
        json, "test.json", [this](const std::string& n) { return rt.resources().Get<Sprite>(n); }));
    controllers_.back()->name = "test";
    return controllers_.back().get();
  }

  // An object with a sprite renderer, an animator playing `json` and an event recorder.
  Animator* Animated(const std::string& json, const std::string& name = "Hero") {
    GameObject* go = scene->CreateObject(name);
    renderer = go->AddComponent<SpriteRenderer>();
    recorder = go->AddComponent<EventRecorder>();
    scene->BeginBatch();  // wake the animator with its controller set
    Animator* a = go->AddComponent<Animator>();
    a->controller = Controller(json);
    scene->EndBatch();
    return a;
  }

  std::string Frame() const { return renderer->sprite ? renderer->sprite->name : "none"; }
  // Runs whole frames of 1/60 s until `seconds` have passed.
  void Run(double seconds) { rt.RunFor(seconds); }

  std::vector<std::unique_ptr<AnimatorController>> controllers_;  // outlive the scene that uses them
  PrefStore prefs;
  Runtime rt;
  Scene* scene = nullptr;
  SpriteRenderer* renderer = nullptr;
  EventRecorder* recorder = nullptr;
};

}  // namespace nr::test
