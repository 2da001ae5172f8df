#pragma once
// What a widget does when it is clicked or changed: a list of bindings declared in content, each an
// operation name sent to a target object (SendMessage with a required receiver), plus listeners
// added by code. Content form of one binding:
//   { "target": "MainEventLog", "method": "Finish", "arg": 2 }
//   { "target": "Canvas/Pause", "method": "SetActive", "arg": false }
//   { "target": "Hub", "method": "SetVolume", "arg": 1, "argType": "float" }
//   { "target": "Menu", "method": "OnDropDownChanged", "arg": "Canvas/Lang", "argType": "object" }
// The argument's kind is the JSON value's (true/false bool, 2 int, 2.5 float, "x" string) unless
// "argType" (none, bool, int, float, string, object) says otherwise. A binding without an argument
// passes the event's own value (a slider's float, a drop-down's index, an input field's text, a
// pointer position); a receiver that takes nothing simply gets nothing. "SetActive" with a bool
// shows or hides the target object itself, which works on inactive targets too.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"
#include "platform/core/Value.h"

namespace nr {

struct UIBinding {
  Ref<GameObject> target;
  std::string method;
  ArgKind argKind = ArgKind::None;  // None: the event's own value is passed on
  Value arg;
};

class UIEvent {
 public:
  using Listener = std::function<void(const Value&)>;

  std::vector<UIBinding> bindings;

  void AddBinding(GameObject* target, std::string method, Value arg = {});
  // Code listeners run after the bindings; they are neither saved nor copied with the widget.
  void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
  void RemoveAllListeners() { listeners_.clear(); }
  bool empty() const { return bindings.empty() && listeners_.empty(); }

  // Runs every binding and listener with the event's value. A binding whose target is gone logs an
  // error naming the widget and goes on with the rest.
  void Invoke(Component& owner, const char* eventName, const Value& value = {}) const;

 private:
  std::vector<Listener> listeners_;
};

template <>
struct FieldCodec<UIBinding> {
  static Json Write(const UIBinding& b);
  static void Read(const Json& j, UIBinding& b, FieldReadContext& ctx);
  static void Copy(const UIBinding& s, UIBinding& d, FieldCopyContext& ctx);
};

template <>
struct FieldCodec<UIEvent> {
  static Json Write(const UIEvent& e) { return FieldCodec<std::vector<UIBinding>>::Write(e.bindings); }
  static void Read(const Json& j, UIEvent& e, FieldReadContext& ctx) {
    FieldCodec<std::vector<UIBinding>>::Read(j, e.bindings, ctx);
  }
  static void Copy(const UIEvent& s, UIEvent& d, FieldCopyContext& ctx) {
    FieldCodec<std::vector<UIBinding>>::Copy(s.bindings, d.bindings, ctx);
  }
};

}  // namespace nr
