/*
 * Runs a state machine over sprite clips. Calls that need a state first go through EnsureBound,
 * which rebinds when the public controller field no longer matches the one in the playhead.
 * Advance then picks a transition, fires the events up to it, enters the new state and plays the
 * rest of the frame there, ending in ApplyPose. Event handlers can call back into the animator at
 * any point, so Enter bumps a serial number that FireEvents compares after each message.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/anim/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteRenderer.h"

namespace nr {

namespace {
// One transition per frame, as in the reference engine: a chain of them continues next frame, and an
// Any-State transition allowed into its own state re-enters it once per frame, not endlessly.
constexpr int kMaxTransitionsPerFrame = 1;
// A frame spanning more loops than this (a tiny clip, a huge speed) fires the events of this many.
constexpr double kMaxLoopsPerFrame = 64;
// Lives at namespace scope because stateName returns a reference, which must stay valid after the
// call.
const std::string kNoState;
}  // namespace

void Animator::Reflect(TypeBuilder<Animator>& b) {
  b.Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
      .Field("state", &Animator::playhead_)
      .Field("parameters", &Animator::params_)
      .Method("Play", &Animator::PlayMessage)
      .Method("SetTrigger", &Animator::SetTriggerMessage)
      .Method("ResetTrigger", &Animator::ResetTriggerMessage)
      .Method("Rebind", &Animator::Rebind);
}

// ---- lifecycle ----

void Animator::OnEnable() {
  if (auto* sys = scene().GetSystem<AnimationSystem>()) sys->Add(this);
  // The reset comes before EnsureBound, which then only has work to do if the controller was
  // swapped while disabled and the state was kept.
  if (resetOnEnable_ && !keepStateOnDisable) Rebind();
  resetOnEnable_ = false;
  EnsureBound();
}

void Animator::OnDisable() {
  if (auto* sys = scene().GetSystem<AnimationSystem>()) sys->Remove(this);
  // An animator that was never bound has nothing to start over, so its first enable goes straight
  // to EnsureBound.
  resetOnEnable_ = playhead_.controller != nullptr;
}

bool Animator::EnsureBound() {
  if (controller != playhead_.controller) Rebind();
  return playhead_.current() != nullptr;
}

// The bindings must be reset before Enter, because Enter poses the object at once and needs one
// slot per binding. Recording the controller in the playhead, even a null one, keeps EnsureBound
// from rebinding on the next call.
void Animator::Rebind() {
  playhead_ = AnimatorPlayhead{};
  playhead_.controller = controller;
  params_.Reset(controller);
  bindings_.Reset(controller);
  if (controller && !controller->states.empty()) Enter(controller->defaultState, 0);
}

// ---- parameters ----

void Animator::Report(std::string_view name, const std::string& problem) {
  // Only the name is compared, so after one report a different problem with the same name stays
  // silent.
  for (const auto& r : reported_)
    if (r == name) return;
  reported_.emplace_back(name);
  runtime().Log("animator of \"" + gameObject().Path() + "\": " + problem);
}

// Turns a name into an index for the setters and getters, or -1 after reporting the problem.
// Without a bound state it returns -1 and logs nothing.
int Animator::Parameter(std::string_view name, AnimatorParameterType want, const char* op) {
  if (!EnsureBound()) return -1;
  const int i = params_.Find(name);
  if (i < 0) {
    Report(name, std::string(op) + ": no parameter \"" + std::string(name) + "\" in " + controller->name);
    return -1;
  }
  const AnimatorParameterType have = controller->parameters[static_cast<size_t>(i)].type;
  // Bool access also accepts a trigger, but trigger access does not accept a bool.
  const bool ok = have == want || (want == AnimatorParameterType::Bool && have == AnimatorParameterType::Trigger);
  if (!ok) {
    Report(name, std::string(op) + ": \"" + std::string(name) + "\" is a " + AnimatorParameterTypeName(have) +
                     " parameter");
    return -1;
  }
  return i;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) params_[i].f = value;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (int i = Parameter(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) params_[i].i = value;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) params_[i].b = value;
}
void Animator::SetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) params_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = Parameter(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) params_[i].b = false;
}
float Animator::GetFloat(std::string_view name) {
  int i = Parameter(name, AnimatorParameterType::Float, "GetFloat");
  return i >= 0 ? params_[i].f : 0.0f;
}
int Animator::GetInteger(std::string_view name) {
  int i = Parameter(name, AnimatorParameterType::Int, "GetInteger");
  return i >= 0 ? params_[i].i : 0;
}
bool Animator::GetBool(std::string_view name) {
  int i = Parameter(name, AnimatorParameterType::Bool, "GetBool");
  return i >= 0 && params_[i].b;
}
bool Animator::HasParameter(std::string_view name) { return EnsureBound() && params_.Find(name) >= 0; }

// ---- states ----

const std::string& Animator::stateName() {
  EnsureBound();
  const AnimatorState* s = playhead_.current();
  return s ? s->name : kNoState;
}

bool Animator::IsInState(std::string_view state) { return stateName() == state; }

// Reads the playhead without binding first, so after a controller swap it describes the old state
// until some other call rebinds.
float Animator::normalizedTime() const {
  const AnimationClip* clip = playhead_.controller ? playhead_.controller->ClipOf(playhead_.state) : nullptr;
  if (!clip || clip->length <= 0) return 1;
  return static_cast<float>(playhead_.time / clip->length);
}

void Animator::Play(std::string_view state, float normalizedTime) {
  if (!EnsureBound()) {
    runtime().LogError("Animator.Play(\"" + std::string(state) + "\") on \"" + gameObject().Path() +
                       "\": no controller");
    return;
  }
  const int s = controller->FindState(state);
  if (s < 0) {
    runtime().LogError("Animator.Play on \"" + gameObject().Path() + "\": no state \"" + std::string(state) +
                       "\" in " + controller->name);
    return;
  }
  // Playing the state that is already current restarts it.
  Enter(s, normalizedTime);
}

// The common way into a state for Rebind, Play and transitions. It needs a non-null controller and
// a valid state index.
void Animator::Enter(int state, float normalizedTime) {
  ++serial_;
  playhead_.state = state;
  const AnimationClip* clip = controller->ClipOf(state);
  const double length = clip ? clip->length : 0;
  // With a 2 second clip, 2.25 gives 4.5 seconds, so completed loops are kept in the time.
  // Negative values start at 0, as does a state without a clip.
  playhead_.time = std::max(0.0, static_cast<double>(normalizedTime) * length);
  playhead_.fresh = true;
  // Forgetting the shown frame makes ApplyPose write the sprite even if the index is unchanged,
  // since the new clip may have another image there.
  shownFrame_ = -1;
  bindings_.Invalidate();
  ApplyPose();
}

// ---- transitions ----

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
  // All conditions must hold, so an empty list passes and leaves the decision to the exit time, if
  // there is one.
  for (const AnimatorCondition& c : t.conditions) {
    const AnimatorParameterValue& v = params_[c.parameter];
    const bool isInt = controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
    const float x = isInt ? static_cast<float>(v.i) : v.f;
    bool ok = false;
    switch (c.mode) {
      case AnimatorConditionMode::If: ok = v.b; break;
      case AnimatorConditionMode::IfNot: ok = !v.b; break;
      case AnimatorConditionMode::Greater: ok = x > c.threshold; break;
      case AnimatorConditionMode::Less: ok = x < c.threshold; break;
      // Equality uses the integer value against the rounded threshold, so a threshold of 2.6
      // matches 3.
      case AnimatorConditionMode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
      case AnimatorConditionMode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
    }
    if (!ok) return false;
  }
  return true;
}

// The moment within (t0, t1] (or at t0) at which an exit-time transition may be taken, if any.
bool Animator::ExitPoint(const AnimatorTransition& t, double t0, double t1, double& at) const {
  const AnimationClip* clip = controller->ClipOf(playhead_.state);
  const double length = clip ? clip->length : 0;
  if (length <= 0) {  // nothing to wait for
    at = t0;
    return true;
  }
  const double point = static_cast<double>(t.exitTime) * length;
  if (clip->loop && t.exitTime < 1) {
    // Once per loop, at that fraction of it.
    double candidate = std::floor(t0 / length) * length + point;
    // With a length of 2 and an exit time of 0.75, a frame starting at 3.6 finds 3.5 already past
    // and waits for 5.5. A point exactly at t0 belonged to the previous frame, unless the state
    // was just entered.
    if (candidate < t0 || (candidate == t0 && !playhead_.fresh)) candidate += length;
    if (candidate > t1) return false;
    at = candidate;
    return true;
  }
  // From that time on.
  at = std::max(t0, point);
  // Once the point has passed, the result is t0, so the transition stays available in later frames
  // until its conditions hold.
  return at <= t1;
}

const AnimatorTransition* Animator::NextTransition(double t0, double t1, double& at) const {
  const AnimatorTransition* best = nullptr;
  double bestAt = std::numeric_limits<double>::infinity();
  auto consider = [&](int index) {
    const AnimatorTransition& t = controller->transitions[static_cast<size_t>(index)];
    if (t.from == AnimatorTransition::kAnyState && t.to == playhead_.state && !t.canTransitionToSelf) return;
    if (!ConditionsHold(t)) return;
    double when = t0;
    if (t.hasExitTime && !ExitPoint(t, t0, t1, when)) return;
    // The strict comparison lets the first one considered win a tie, which gives Any-State
    // transitions priority. One without an exit time is possible at t0, so nothing later can beat
    // it.
    if (when < bestAt) {
      best = &t;
      bestAt = when;
    }
  };
  for (int i : controller->anyStateTransitions) consider(i);
  for (int i : controller->states[static_cast<size_t>(playhead_.state)].transitions) consider(i);
  at = bestAt;
  return best;
}

// ---- playback ----

void Animator::Advance(float dt) {
  if (!EnsureBound()) return;
  double remaining = static_cast<double>(dt) * speed;  // animator seconds left in this frame
  // Written as a negation so that NaN also stops here, along with a zero or negative speed.
  if (!(remaining > 0)) return;
  for (int taken = 0;; ++taken) {
    const AnimatorState& state = controller->states[static_cast<size_t>(playhead_.state)];
    const AnimationClip* clip = controller->ClipOf(playhead_.state);
    const double rate = state.speed;
    const double t0 = playhead_.time;
    const double t1 = t0 + remaining * rate;
    double at = t1;
    const AnimatorTransition* next = taken < kMaxTransitionsPerFrame ? NextTransition(t0, t1, at) : nullptr;
    const double end = next ? at : t1;
    // Events up to the transition point belong to the old state and fire before it is left. If a
    // handler interferes, the rest of this frame is dropped, because the local state and clip may
    // no longer be current.
    if (clip && !FireEvents(*clip, t0, end, playhead_.fresh)) return;  // a handler changed the animator
    playhead_.time = end;
    playhead_.fresh = false;
    if (!next) break;
    // Converts the state time used back to animator seconds: going from 1.0 to 1.1 at rate 2 uses
    // 0.05 of a remaining 0.1, leaving 0.05 for the new state.
    if (rate > 0) remaining = std::max(0.0, remaining - (at - t0) / rate);
    // Triggers are cleared before Enter, so that the same one cannot cause another transition next
    // frame.
    for (const AnimatorCondition& c : next->conditions)
      if (controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
        params_[c.parameter].b = false;
    Enter(next->to, next->offset);
  }
  ApplyPose();
}

bool Animator::FireEvents(const AnimationClip& clip, double t0, double t1, bool inclusive) {
  if (clip.events.empty()) return true;
  const unsigned serial = serial_;
  auto send = [&](const ClipEvent& e) {
    gameObject().SendMessage(e.function, e.argument);
    // Stop if a handler switched the state, disabled the animator or destroyed the object.
    return serial == serial_ && isActiveAndEnabled() && controller == playhead_.controller;
  };
  // The range excludes t0 because the previous frame already fired events there; a fresh state
  // includes it.
  auto passes = [&](double t) { return (t > t0 || (inclusive && t == t0)) && t <= t1; };
  const double length = clip.length;
  if (length <= 0 || !clip.loop) {
    for (const ClipEvent& e : clip.events)
      if (passes(e.time) && !send(e)) return false;
    return true;
  }
  // With a length of 2 and an event at 0.5, going from 1.5 to 4.6 visits loops 0 to 2 and fires at
  // 2.5 and 4.5.
  const double firstLoop = std::floor(t0 / length);
  const double lastLoop = std::min(std::floor(t1 / length), firstLoop + kMaxLoopsPerFrame);
  for (double loop = firstLoop; loop <= lastLoop; ++loop)
    for (const ClipEvent& e : clip.events)
      if (passes(loop * length + e.time) && !send(e)) return false;
  return true;
}

// Caches the renderer and looks it up again once it is gone or marked for destruction.
SpriteRenderer* Animator::Renderer() {
  SpriteRenderer* r = renderer_.get();
  if (!r || r->destroyRequested()) {
    r = GetComponent<SpriteRenderer>();
    renderer_ = r;
  }
  return r;
}

void Animator::ApplyPose() {
  const AnimationClip* clip = controller->ClipOf(playhead_.state);
  if (clip) {
    const int frame = clip->FrameAt(playhead_.time);
    // Writing only on a change leaves a sprite set by other code in place until the next frame of
    // the clip. Without a renderer the frame is not recorded, so the write is tried again.
    if (frame >= 0 && frame != shownFrame_) {
      if (SpriteRenderer* r = Renderer()) {
        r->sprite = clip->frames[static_cast<size_t>(frame)];
        shownFrame_ = frame;
      }
    }
  }
  // Runs without a clip too, so that targets switched by an earlier state return to their
  // defaults.
  bindings_.Apply(gameObject(), clip, clip ? clip->LocalTime(playhead_.time) : 0);
}

}  // namespace nr
