#pragma once
// Keyboard, mouse and touch state for one frame. Backends (the SDL window, a gamepad mapper, the
// input script) queue events; BeginFrame applies them so that "down" and "up" edges hold for
// exactly one frame. Keys go by the names the game uses: "Space", "Return", "quote", "l", "k",
// "j", "a", "d", "Left", "Right", "Escape", "T", ...
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"

namespace nr {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // canvas pixels at the 1280x720 reference resolution, origin bottom-left
  Vec2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

enum class InputDevice { None, Keyboard, Touch, Gamepad };

class Input {
 public:
  static constexpr float kReferenceWidth = 1280, kReferenceHeight = 720;
  // Touch numbers run from 0 (the mouse, or the first finger) to kMaxTouches - 1.
  static constexpr int kMaxTouches = 20;

  // Event intake (applied at the next BeginFrame, in order). Touch positions are clamped to the
  // canvas, so a finger or a mouse dragged past the window's edge (or onto the letterbox bars)
  // stays on the edge it left by.
  void QueueKey(const std::string& name, bool down, InputDevice from = InputDevice::Keyboard);
  void QueueTouch(int fingerId, TouchPhase phase, Vec2 position);
  // Cancels every touch that is down, as the system does when the window loses the focus.
  void CancelTouches();

  void BeginFrame();

  bool GetKey(const std::string& name) const;
  // Most frames no key goes down or up: those answer without looking the name up.
  bool GetKeyDown(const std::string& name) const { return anyDown_ && KeyDown(name); }
  bool GetKeyUp(const std::string& name) const { return anyUp_ && KeyUp(name); }
  bool anyKeyDown() const { return anyDown_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& GetTouch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // The mouse is touch 0: button 0 is held while finger 0 is down.
  bool GetMouseButton(int button) const;
  bool GetMouseButtonDown(int button) const;
  bool GetMouseButtonUp(int button) const;
  Vec2 mousePosition() const { return mouse_; }

  // Which device the player used last (the touch controls show only for touch).
  InputDevice lastDevice() const { return lastDevice_; }

  void Clear();

 private:
  bool KeyDown(const std::string& name) const;
  bool KeyUp(const std::string& name) const;
  struct KeyState {
    bool held = false, down = false, up = false;
  };
  struct Event {
    enum Kind { Key, TouchEv } kind;
    std::string key;
    bool down;
    int finger;
    TouchPhase phase;
    Vec2 pos;
    InputDevice device;
  };
  std::unordered_map<std::string, KeyState> keys_;
  std::vector<Event> queue_;
  std::vector<Touch> touches_;
  Vec2 mouse_;
  bool mouseDown_ = false, mouseUp_ = false, mouseHeld_ = false;
  bool anyDown_ = false;  // some key's down is set (and so every key's is clear without it)
  bool anyUp_ = false;    // the same for up
  InputDevice lastDevice_ = InputDevice::None;
};

}  // namespace nr
