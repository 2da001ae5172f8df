/*
 * Runs an event's bindings and then its code listeners, and converts bindings to and from JSON.
 * Invoke sends each binding's method to its target with the binding's own argument, or with the
 * event's value when argKind is None. AddBinding, Read and Copy keep argKind in step with the type
 * held in arg, because Write and Copy use it to choose which type to take out.
 */
#include "platform/ui/UIEvent.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

namespace {
// Indexed by ArgKind, so the order must match the enum. The vector names hold their places, but
// ArgKindFromName does not accept them.
const char* const kArgTypeNames[] = {"none", "bool", "int", "float", "string", "vec2", "vec3", "object"};

bool ArgKindFromName(const std::string& name, ArgKind& out) {
  for (int i = 0; i < 8; ++i) {
    if (name == kArgTypeNames[i] && i != static_cast<int>(ArgKind::Vec2) && i != static_cast<int>(ArgKind::Vec3)) {
      out = static_cast<ArgKind>(i);
      return true;
    }
  }
  return false;
}

Json WriteValue(const Value& v) {
  switch (KindOf(v)) {
    case ArgKind::Bool: return std::get<bool>(v);
    case ArgKind::Int: return std::get<int>(v);
    case ArgKind::Float: return std::get<float>(v);
    case ArgKind::String: return std::get<std::string>(v);
    case ArgKind::Object: {
      // An object is written as its path, which Read resolves again, or as null once it is gone.
      GameObject* go = std::get<Ref<GameObject>>(v).get();
      return go ? Json(go->Path()) : Json(nullptr);
    }
    default: return nullptr;
  }
}
}  // namespace

void UIEvent::AddBinding(GameObject* target, std::string method, Value arg) {
  UIBinding b;
  b.target = target;
  b.method = std::move(method);
  // Read before the move below empties arg.
  b.argKind = KindOf(arg);
  b.arg = std::move(arg);
  bindings.push_back(std::move(b));
}

void UIEvent::Invoke(Component& owner, const char* eventName, const Value& value) const {
  // Index loops: a receiver may change this widget's bindings or listeners.
  for (size_t i = 0; i < bindings.size(); ++i) {
    const UIBinding& b = bindings[i];
    GameObject* target = b.target.get();
    // The method and argument are copied because a receiver that changes the bindings can leave b
    // dangling during the call.
    const std::string method = b.method;
    // A missing target is logged and the remaining bindings still run.
    if (!target) {
      owner.runtime().LogError(owner.gameObject().Path() + ": " + eventName + " calls \"" + method +
                               "\" on a missing object");
      continue;
    }
    // A binding without its own argument passes the event's value on, so a toggle's bool can
    // directly drive SetActive.
    const Value arg = b.argKind == ArgKind::None ? value : b.arg;
    // SetActive belongs to the GameObject itself, so it is called here and not sent as a message;
    // the argument must convert to a bool.
    if (method == "SetActive") {
      Value on;
      if (ConvertValue(arg, ArgKind::Bool, on)) target->SetActive(std::get<bool>(on));
      else owner.runtime().LogError(owner.gameObject().Path() + ": " + eventName + " calls SetActive without a bool");
      continue;
    }
    target->SendMessage(method, arg, SendMessageOptions::RequireReceiver);
  }
  for (size_t i = 0; i < listeners_.size(); ++i) {
    // The copy keeps the listener alive if it changes the list while running.
    Listener l = listeners_[i];
    owner.scene().Guard(owner, eventName, [&] { l(value); });
  }
}

Json FieldCodec<UIBinding>::Write(const UIBinding& b) {
  Json j = Json::object();
  GameObject* t = b.target.get();
  j["target"] = t ? Json(t->Path()) : Json(nullptr);
  j["method"] = b.method;
  // Leaving both keys out is how Read gets None back. argType is needed otherwise, since an
  // object's path alone would be read as a plain string.
  if (b.argKind != ArgKind::None) {
    j["arg"] = WriteValue(b.arg);
    j["argType"] = kArgTypeNames[static_cast<int>(b.argKind)];
  }
  return j;
}

// Problems are reported through ctx and end the reading. Without a usable method name b stays as
// it was; without a usable target it is left with a null target, which Invoke logs.
void FieldCodec<UIBinding>::Read(const Json& j, UIBinding& b, FieldReadContext& ctx) {
  if (!j.is_object()) {
    ctx.Problem("expected a binding like {\"target\": \"Path\", \"method\": \"Name\"}, got " + j.dump());
    return;
  }
  auto method = j.find("method");
  if (method == j.end() || !method->is_string() || method->get<std::string>().empty()) {
    ctx.Problem("a binding needs a \"method\" name, got " + j.dump());
    return;
  }
  b.method = method->get<std::string>();
  b.target = nullptr;
  auto target = j.find("target");
  if (target == j.end() || !target->is_string()) {
    ctx.Problem("binding \"" + b.method + "\": expected a target object path, got " +
                (target == j.end() ? std::string("none") : target->dump()));
    return;
  }
  GameObject* go = ctx.ResolveObject(target->get<std::string>());
  if (!go) {
    ctx.Problem("binding \"" + b.method + "\": no object at path \"" + target->get<std::string>() + "\"");
    return;
  }
  b.target = go;

  // Cleared before parsing, so a missing or rejected argument leaves the binding passing the
  // event's value.
  b.argKind = ArgKind::None;
  b.arg = {};
  auto arg = j.find("arg");
  auto type = j.find("argType");
  ArgKind want = ArgKind::None;
  if (type != j.end()) {
    if (!type->is_string() || !ArgKindFromName(type->get<std::string>(), want)) {
      ctx.Problem("binding \"" + b.method + "\": argType must be none, bool, int, float, string or object, got " +
                  type->dump());
      return;
    }
  }
  if (arg == j.end() || arg->is_null()) {
    if (want != ArgKind::None) ctx.Problem("binding \"" + b.method + "\": argType without an \"arg\"");
    return;
  }
  Value given;
  // Whole numbers within 32 bits become int and other numbers float: 3 is an int, while 2.5 and
  // 3000000000 are floats. The range is tested before the cast so that it cannot overflow.
  if (arg->is_boolean()) given = arg->get<bool>();
  else if (arg->is_number_integer() && arg->get<double>() >= -2147483648.0 && arg->get<double>() <= 2147483647.0)
    given = static_cast<int>(arg->get<int64_t>());
  else if (arg->is_number()) given = arg->get<float>();
  else if (arg->is_string()) given = arg->get<std::string>();
  else {
    ctx.Problem("binding \"" + b.method + "\": an argument must be a bool, number or text, got " + arg->dump());
    return;
  }
  // Without argType the JSON type decides, so an object argument must name its type.
  if (type == j.end()) want = KindOf(given);
  // An explicit "none" drops the given argument.
  if (want == ArgKind::None) return;
  if (want == ArgKind::Object) {
    if (KindOf(given) != ArgKind::String) {
      ctx.Problem("binding \"" + b.method + "\": an object argument is a path, got " + arg->dump());
      return;
    }
    GameObject* go = ctx.ResolveObject(std::get<std::string>(given));
    if (!go) {
      ctx.Problem("binding \"" + b.method + "\": no object at path " + arg->dump());
      return;
    }
    b.argKind = ArgKind::Object;
    b.arg = Ref<GameObject>(go);
    return;
  }
  Value converted;
  // Converts to the named type, so that arg holds what argKind says; a refused value is reported.
  if (!ConvertValue(given, want, converted)) {
    ctx.Problem("binding \"" + b.method + "\": " + arg->dump() + " is not a " + kArgTypeNames[static_cast<int>(want)]);
    return;
  }
  b.argKind = want;
  b.arg = std::move(converted);
}

void FieldCodec<UIBinding>::Copy(const UIBinding& s, UIBinding& d, FieldCopyContext& ctx) {
  d.method = s.method;
  d.argKind = s.argKind;
  // Object references, here and in the argument, go through Remap so that the copy can point at
  // its own objects; the rest is copied as it is.
  d.target = s.target.get() ? ctx.Remap(s.target.get()) : nullptr;
  if (s.argKind == ArgKind::Object) {
    GameObject* go = std::get<Ref<GameObject>>(s.arg).get();
    d.arg = Ref<GameObject>(go ? ctx.Remap(go) : nullptr);
  } else {
    d.arg = s.arg;
  }
}

}  // namespace nr
