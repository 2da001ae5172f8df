#pragma once
// Typed text on its way to the input field being edited. The window feeds it from SDL's text
// events (Queue); the UI takes it each frame. `wanted` tells the window that a field is being
// edited, so that it can start SDL text input or show an on-screen keyboard.
#include <string>
#include <string_view>

namespace nr {

class UITextInput {
 public:
  void Queue(std::string_view utf8) { queue_.append(utf8); }
  // Moves everything queued into `out` (replacing its content).
  void Take(std::string& out) {
    out.assign(queue_);
    queue_.clear();
  }
  bool wanted() const { return wanted_; }
  void SetWanted(bool w) { wanted_ = w; }

 private:
  std::string queue_;
  bool wanted_ = false;
};

}  // namespace nr
