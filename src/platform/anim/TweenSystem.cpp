/*
 * Keeps a scene's tweens as records and steps them in AfterUpdate: wait out the delay, capture the
 * start value, ease, write the value, then complete. Cancelling only marks a record dead, and
 * tweens started during the pass wait in added_, so tweens_ keeps its size and order while
 * callbacks run. Removal and merging happen after the loop.
 */
#include "platform/anim/TweenSystem.h"

#include <algorithm>

#include "platform/anim/Tween.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

TweenSystem::TweenSystem(Scene& scene) : scene_(scene) { tweens_.reserve(32); }

TweenSystem::~TweenSystem() = default;

// The system is added to the scene on first use.
TweenSystem& TweenSystem::Of(Scene& scene) {
  if (TweenSystem* s = scene.GetSystem<TweenSystem>()) return *s;
  return *scene.AddSystem<TweenSystem>(scene);
}

Tween TweenSystem::Add(Record r) {
  r.id = nextId_++;
  // The bare address is kept for comparison in CancelAll and IsRunning.
  r.ownerKey = r.owner.get();
  // A negative duration becomes 0, which finishes on the first step past the delay.
  r.duration = std::max(0.0f, r.duration);
  const TweenId id = r.id;
  (updating_ ? added_ : tweens_).push_back(std::move(r));
  return Tween(this, id);
}

Tween TweenSystem::Value(Object& owner, float from, float to, float duration, std::function<void(float)> onUpdate) {
  Record r;
  r.kind = Kind::Value;
  r.owner = &owner;
  r.from.x = from;
  r.to.x = to;
  r.duration = duration;
  r.onUpdate = std::move(onUpdate);
  return Add(std::move(r));
}

// Keeps the address of target, which must stay valid as long as the owner lives. Its start value
// is read in Begin, not here.
Tween TweenSystem::Float(Object& owner, float& target, float to, float duration) {
  Record r;
  r.kind = Kind::Float;
  r.owner = &owner;
  r.floatTarget = &target;
  r.to.x = to;
  r.duration = duration;
  return Add(std::move(r));
}

namespace {
template <class R, class K>
R MoveRecord(GameObject& go, K kind, Vec3 to, float duration) {
  R r;
  r.kind = kind;
  r.owner = &go;
  r.target = &go;
  r.to = to;
  r.duration = duration;
  return r;
}
}  // namespace

Tween TweenSystem::MoveTo(GameObject& go, Vec3 to, float duration) {
  return Add(MoveRecord<Record>(go, Kind::MoveTo, to, duration));
}
Tween TweenSystem::MoveBy(GameObject& go, Vec3 offset, float duration) {
  return Add(MoveRecord<Record>(go, Kind::MoveBy, offset, duration));
}
Tween TweenSystem::MoveLocalTo(GameObject& go, Vec3 to, float duration) {
  return Add(MoveRecord<Record>(go, Kind::MoveLocalTo, to, duration));
}

// Searches added_ too, so a tween started inside a callback can be configured by chaining. Use the
// pointer at once: adding or removing tweens may move the records.
TweenSystem::Record* TweenSystem::Find(TweenId id) {
  for (auto* list : {&tweens_, &added_})
    for (auto& r : *list)
      if (r.id == id && !r.dead) return &r;
  return nullptr;
}

void TweenSystem::Cancel(TweenId id) {
  if (Record* r = Find(id)) r->dead = true;
}

void TweenSystem::CancelAll(const Object& owner) {
  for (auto* list : {&tweens_, &added_})
    for (auto& r : *list)
      if (r.ownerKey == &owner) r.dead = true;
}

bool TweenSystem::IsRunning(TweenId id) const { return const_cast<TweenSystem*>(this)->Find(id) != nullptr; }

bool TweenSystem::IsRunning(const Object& owner) const {
  for (const auto* list : {&tweens_, &added_})
    for (const auto& r : *list)
      if (!r.dead && r.ownerKey == &owner && r.owner) return true;
  return false;
}

int TweenSystem::runningCount() const {
  int n = 0;
  for (const auto* list : {&tweens_, &added_})
    for (const auto& r : *list) n += !r.dead && r.owner;
  return n;
}

// Runs when the delay is over, so the tween starts from wherever the target is then. False means
// the target is gone.
bool TweenSystem::Begin(Record& r) {
  r.started = true;
  GameObject* go = r.target.get();
  switch (r.kind) {
    case Kind::Value: break;
    case Kind::Float: r.from.x = *r.floatTarget; break;
    case Kind::MoveTo:
      if (!go) return false;
      r.from = go->transform().position();
      break;
    case Kind::MoveBy:
      if (!go) return false;
      r.from = go->transform().position();
      // Turns the offset into an end point: from (1, 0, 0), an offset of (0, 2, 0) gives (1, 2,
      // 0).
      r.to = r.from + r.to;
      break;
    case Kind::MoveLocalTo:
      if (!go) return false;
      r.from = go->transform().localPosition();
      break;
  }
  return true;
}

bool TweenSystem::Apply(Record& r, float eased) {
  const float x = math::Lerp(r.from.x, r.to.x, eased);
  switch (r.kind) {
    case Kind::Value:
      if (r.onUpdate) r.onUpdate(x);
      return true;
    case Kind::Float: *r.floatTarget = x; return true;
    case Kind::MoveTo:
    case Kind::MoveBy:
    case Kind::MoveLocalTo: {
      GameObject* go = r.target.get();
      if (!go) return false;
      // Not clamped, so overshooting curves work: from 0 to 10 at 1.1 gives 11.
      const Vec3 p = r.from + (r.to - r.from) * eased;
      if (r.kind == Kind::MoveLocalTo) go->transform().SetLocalPosition(p);
      else go->transform().SetPosition(p);
      return true;
    }
  }
  return true;
}

void TweenSystem::AfterUpdate(float dt) {
  const GameTime& time = scene_.runtime().time();
  updating_ = true;
  // Index loop over a vector that does not grow during the pass (new tweens wait in added_), so
  // callbacks may start and cancel tweens freely.
  for (size_t i = 0; i < tweens_.size(); ++i) {
    if (tweens_[i].dead) continue;
    if (!tweens_[i].owner) {  // owner destroyed: stop without a word
      tweens_[i].dead = true;
      continue;
    }
    const float step = tweens_[i].unscaled ? time.unscaledDeltaTime : dt;
    // While paused, a scaled tween does not even begin, whatever its delay or duration.
    if (step <= 0) continue;
    tweens_[i].elapsed += step;
    if (tweens_[i].elapsed < tweens_[i].delay) continue;
    try {
      if (!tweens_[i].started && !Begin(tweens_[i])) {
        tweens_[i].dead = true;
        continue;
      }
      const Record& r = tweens_[i];
      // With delay 0.5, duration 1 and elapsed 0.75, progress is 0.25.
      const float progress = r.duration > 0 ? (r.elapsed - r.delay) / r.duration : 1.0f;
      const bool done = progress >= 1;
      // The last step uses exactly 1, so the tween lands on its end value however far the frame
      // overran.
      const float eased = done ? 1.0f : EaseValue(r.ease, progress);
      // The update callback may have cancelled this tween, in which case completion is skipped.
      if (!Apply(tweens_[i], eased) || tweens_[i].dead) {
        tweens_[i].dead = true;
        continue;
      }
      if (done) {
        // Marked before the callback, which therefore sees this tween as no longer running. The
        // owner is tested again because the update callback may have destroyed it.
        tweens_[i].dead = true;
        if (tweens_[i].onComplete && tweens_[i].owner) {
          std::function<void()> callback = std::move(tweens_[i].onComplete);
          callback();
        }
      }
    } catch (const std::exception& e) {
      // A throwing callback ends its own tween; the others still get their step.
      tweens_[i].dead = true;
      scene_.runtime().LogError(std::string("tween callback: ") + e.what());
    }
  }
  updating_ = false;
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Record& r) { return r.dead; }), tweens_.end());
  // Tweens started during the pass take their first step in the next one.
  for (auto& r : added_) tweens_.push_back(std::move(r));
  added_.clear();
}

}  // namespace nr
