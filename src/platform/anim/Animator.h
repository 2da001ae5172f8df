#pragma once
// Plays an animator controller on its object: keeps the parameter values, follows the controller's
// transitions, shows the current clip's frames on the object's SpriteRenderer, sends the clip's
// events as named messages to the object's components and switches the clip's track targets.
//
// Each frame (AnimationSystem, after Update, on game time) the animator:
//   1. takes the first transition whose conditions hold: Any-State transitions before those of the
//      current state, each list in file order. A transition with an exit time waits until the
//      current state's normalised time reaches it (for a looping clip with an exit time below 1,
//      at that point of every loop). Of transitions becoming possible at different moments of the
//      frame, the earliest wins. Triggers a transition tests are reset when it is taken.
//   2. advances the state's time by frame time × speed × the state's speed, firing every event the
//      time passes (each once per pass, also when a frame skips over several or wraps a loop; an
//      event at the start of a state fires when the state is entered).
//   3. shows the frame for the new time and writes the tracks.
// At most one transition is taken per frame; the rest of a frame in which one is taken is played in
// the new state.
// Sprite clips switch at once: a transition's duration is not blended.
//
// Parameters are set by name; an unknown name or a setter of the wrong kind is ignored and logged
// once per animator and name. When the animator is disabled (or its object deactivated) and enabled
// again, it starts over from the default state and default parameter values, unless
// keepStateOnDisable is set.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorBindings.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorParameterValues.h"
#include "platform/anim/AnimatorPlayhead.h"
#include "platform/core/Component.h"

namespace nr {

class SpriteRenderer;

class Animator : public Component {
  NR_COMPONENT(Animator, Component)

 public:
  static void Reflect(TypeBuilder<Animator>& b);

  AnimatorController* controller = nullptr;
  float speed = 1;
  bool keepStateOnDisable = false;

  // Parameters.
  void SetFloat(std::string_view name, float value);
  void SetInteger(std::string_view name, int value);
  void SetInt(std::string_view name, int value) { SetInteger(name, value); }
  void SetBool(std::string_view name, bool value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  float GetFloat(std::string_view name);
  int GetInteger(std::string_view name);
  bool GetBool(std::string_view name);  // bool or trigger
  bool HasParameter(std::string_view name);

  // Switches to a state at once, at a normalised time of its clip; an unknown state logs an error.
  void Play(std::string_view state, float normalizedTime = 0);
  // Starts over: default state, default parameters.
  void Rebind();

  // The current state ("" before a controller is bound), its time and its normalised time
  // (elapsed / clip length, counting loops: 2.25 is a quarter into the third pass; 1 for a state
  // without a clip or of zero length).
  const std::string& stateName();
  bool IsInState(std::string_view state);
  double stateTime() const { return playhead_.time; }
  float normalizedTime() const;

  // One frame of `dt` seconds of game time; called by the AnimationSystem.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool EnsureBound();
  void Enter(int state, float normalizedTime);
  const AnimatorTransition* NextTransition(double t0, double t1, double& at) const;
  bool ConditionsHold(const AnimatorTransition& t) const;
  bool ExitPoint(const AnimatorTransition& t, double t0, double t1, double& at) const;
  bool FireEvents(const AnimationClip& clip, double t0, double t1, bool inclusive);
  void ApplyPose();
  int Parameter(std::string_view name, AnimatorParameterType want, const char* op);
  void Report(std::string_view name, const std::string& problem);
  SpriteRenderer* Renderer();

  // Message entry points (animation events, input scripts, button bindings).
  void PlayMessage(const std::string& state) { Play(state); }
  void SetTriggerMessage(const std::string& name) { SetTrigger(name); }
  void ResetTriggerMessage(const std::string& name) { ResetTrigger(name); }

  AnimatorPlayhead playhead_;
  AnimatorParameterValues params_;
  AnimatorBindings bindings_;
  Ref<SpriteRenderer> renderer_;
  int shownFrame_ = -1;
  unsigned serial_ = 0;          // bumped on every state entry, so that event handlers' changes are seen
  bool resetOnEnable_ = false;   // disabled after binding: start over when enabled again
  std::vector<std::string> reported_;
};

}  // namespace nr
