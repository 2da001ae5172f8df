/*
 * Gives the core tests a runtime with a fixed seed, objects that carry a probe, and frames stepped
 * by hand. The probe's hooks append "label.Hook" to one log, and tests read the engine's call
 * order from it. That log is a static shared by the whole process, so the fixture's constructor
 * empties it before a test starts.
 */
#pragma once
// A runtime with an empty scene and a probe component that records what the engine calls.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"

namespace nr::test {

inline std::vector<std::string>& CallLog() {
  static std::vector<std::string> log;
  return log;
}

class Probe : public Component {
  NR_COMPONENT(Probe, Component)
 public:
  std::string label = "p";
  int hits = 0;
  float lastFloat = 0;
  std::string lastText;
  Ref<GameObject> target;
  Ref<Probe> buddy;
  std::vector<int> numbers;
  // The three per-frame hooks stay silent until this is set, so exact comparisons of the log are
  // not flooded by later frames.
  bool logFrames = false;

  static void Reflect(TypeBuilder<Probe>& t) {
    // Names registered here can be used by scene files and messages. lastFloat, lastText and
    // logFrames are not among them, so tests reach those directly.
    t.Field("label", &Probe::label)
        .Field("hits", &Probe::hits)
        .Field("target", &Probe::target)
        .Field("buddy", &Probe::buddy)
        .Field("numbers", &Probe::numbers)
        .Method("Ping", &Probe::Ping)
        .Method("Hit", &Probe::Hit)
        .Method("SetFloat", &Probe::SetFloat)
        .Method("Say", &Probe::Say)
        .Method("Blink", &Probe::Blink)
        .Method("UseTarget", &Probe::UseTarget);
  }

  void Ping() { Note("Ping"); }
  // Uses target without a check on purpose: a null or dead reference throws from inside the
  // handler.
  void UseTarget() { Note(target->name()); }
  void Hit(int n) { hits += n; Note("Hit"); }
  void SetFloat(float f) { lastFloat = f; }
  void Say(std::string s) { lastText = std::move(s); }
  Routine Blink() {
    Note("Blink0");
    co_await WaitForSeconds(0.5f);
    Note("Blink1");
  }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { if (logFrames) Note("FixedUpdate"); }
  void Update() override { if (logFrames) Note("Update"); }
  void LateUpdate() override { if (logFrames) Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  void Note(const std::string& what) { CallLog().push_back(label + "." + what); }
};

class CoreTest : public ::testing::Test {
 protected:
  CoreTest() : rt(prefs, 7) {
    rt.SetQuietLog(true);
    CallLog().clear();
  }
  // The empty scene is created at the first call and returned by later ones.
  Scene& scene() { return rt.scene() ? *rt.scene() : rt.CreateEmptyScene(); }
  Probe* MakeProbe(const std::string& name, const std::string& label, Transform* parent = nullptr) {
    GameObject* go = scene().CreateObject(name, parent);
    auto* p = go->AddComponent<Probe>();
    // Hooks that run inside AddComponent log under the default label "p". Open a batch first when
    // the log must show Awake under the given label.
    p->label = label;
    return p;
  }
  void Frame() { rt.Frame(1.0 / 60.0); }
  size_t Count(const std::string& entry) const {
    size_t n = 0;
    for (auto& e : CallLog()) n += e == entry;
    return n;
  }

  // Must stay declared before rt: members are built in this order, and rt is constructed from it.
  PrefStore prefs;
  Runtime rt;
};

}  // namespace nr::test
