/*
 * Collects key and touch events in queue_ and turns them into one frame's state in BeginFrame.
 * That call first drops the previous frame's edges and finished touches, then applies the queue in
 * order, so what the queries answer stays the same between two calls unless Clear comes in. Finger
 * 0 also drives the mouse fields.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace nr {

namespace {
// Letter keys are one key whatever the case they are written in ("T" and "t").
std::string KeyName(const std::string& name) {
  // Only single letters are folded; a longer name such as "Space" keeps its case and must match
  // exactly.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return std::string(1, static_cast<char>(name[0] - 'A' + 'a'));
  return name;
}
}  // namespace

void Input::QueueKey(const std::string& name, bool down, InputDevice from) {
  queue_.push_back(Event{Event::Key, KeyName(name), down, 0, TouchPhase::Began, {}, from});
}

void Input::QueueTouch(int fingerId, TouchPhase phase, Vec2 position) {
  const Vec2 onCanvas{std::clamp(position.x, 0.0f, kReferenceWidth), std::clamp(position.y, 0.0f, kReferenceHeight)};
  queue_.push_back(Event{Event::TouchEv, {}, false, fingerId, phase, onCanvas, InputDevice::Touch});
}

// Queues the cancellations instead of erasing the touches, so that readers see each one in phase
// Canceled for a frame after the next BeginFrame.
void Input::CancelTouches() {
  // Fingers already queued to begin this frame are cancelled as well.
  std::vector<int> down;
  for (const Touch& t : touches_)
    if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) down.push_back(t.fingerId);
  for (const Event& e : queue_)
    if (e.kind == Event::TouchEv && e.phase == TouchPhase::Began) down.push_back(e.finger);
  for (int finger : down) {
    Vec2 at = mouse_;
    for (const Touch& t : touches_)
      if (t.fingerId == finger) at = t.position;
    queue_.push_back(Event{Event::TouchEv, {}, false, finger, TouchPhase::Canceled, at, InputDevice::Touch});
  }
}

void Input::BeginFrame() {
  // Walks the key table only when some edge was set last frame.
  if (anyDown_ || anyUp_)
    for (auto& [name, k] : keys_) k.down = k.up = false;
  anyDown_ = anyUp_ = false;
  mouseDown_ = mouseUp_ = false;
  // Touches that ended last frame go; the rest stand still until an event moves them.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  for (const Event& e : queue_) {
    lastDevice_ = e.device;
    if (e.kind == Event::Key) {
      KeyState& k = keys_[e.key];
      // Edges come only from a change of held, so a repeated down for a held key gives none. A
      // press and release queued in the same frame set both down and up and leave held false, so a
      // quick tap is still seen.
      if (e.down && !k.held) {
        k.down = true;
        anyDown_ = true;
      }
      if (!e.down && k.held) {
        k.up = true;
        anyUp_ = true;
      }
      k.held = e.down;
      continue;
    }
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.finger; });
    if (e.phase == TouchPhase::Began) {
      if (it == touches_.end()) {
        touches_.push_back(Touch{e.finger, e.pos, {}, TouchPhase::Began});
      } else {
        // A second Began for a finger already listed restarts its touch in place, so an id never
        // has two entries.
        it->position = e.pos;
        it->phase = TouchPhase::Began;
      }
    } else if (it != touches_.end()) {
      it->deltaPosition = e.pos - it->position;
      it->position = e.pos;
      // A touch that began and ended within one frame still shows its beginning this frame.
      if (!(it->phase == TouchPhase::Began && e.phase == TouchPhase::Moved)) it->phase = e.phase;
    }
    // Runs even when finger 0 has no touch entry, so a Moved without a press still updates the
    // mouse position.
    if (e.finger == 0) {
      mouse_ = e.pos;
      if (e.phase == TouchPhase::Began) {
        mouseDown_ = !mouseHeld_;
        mouseHeld_ = true;
      } else if (e.phase == TouchPhase::Ended || e.phase == TouchPhase::Canceled) {
        // A lift counts as an edge only if the button was held.
        mouseUp_ = mouseHeld_;
        mouseHeld_ = false;
      }
    }
  }
  queue_.clear();
}

bool Input::GetKey(const std::string& name) const {
  // Folds the case as QueueKey does, or "T" would miss the entry stored as "t". Using find keeps a
  // query from adding keys.
  auto it = keys_.find(name.size() == 1 ? KeyName(name) : name);
  return it != keys_.end() && it->second.held;
}
bool Input::KeyDown(const std::string& name) const {
  auto it = keys_.find(name.size() == 1 ? KeyName(name) : name);
  return it != keys_.end() && it->second.down;
}
bool Input::KeyUp(const std::string& name) const {
  auto it = keys_.find(name.size() == 1 ? KeyName(name) : name);
  return it != keys_.end() && it->second.up;
}

bool Input::GetMouseButton(int button) const { return button == 0 && mouseHeld_; }
bool Input::GetMouseButtonDown(int button) const { return button == 0 && mouseDown_; }
bool Input::GetMouseButtonUp(int button) const { return button == 0 && mouseUp_; }

// Forgets held keys and touches without giving up or Ended edges; a key counts as held again only
// after a new down event. The mouse position and the last device are kept.
void Input::Clear() {
  keys_.clear();
  queue_.clear();
  touches_.clear();
  mouseHeld_ = mouseDown_ = mouseUp_ = false;
}

}  // namespace nr
