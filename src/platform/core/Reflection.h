#pragma once
// Field and operation reflection. Each component type declares its public fields and the operations
// reachable by name once, in a static Reflect(TypeBuilder<T>&). That one declaration drives loading
// from content, copying on Instantiate, the state dump and message dispatch.
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Resource.h"
#include "platform/core/Value.h"

namespace nr {

using Json = nlohmann::json;
class Collider2D;
class Component;
struct Collision2D;
class GameObject;
class Routine;

// What a field reader needs: object paths resolved within the file being loaded and resources by name.
class FieldReadContext {
 public:
  virtual ~FieldReadContext() = default;
  virtual GameObject* ResolveObject(const std::string& path) = 0;
  virtual Resource* ResolveResource(const std::type_info& type, const std::string& name) = 0;
  virtual void Problem(const std::string& message) = 0;  // a bad value: reported, the field keeps its default
};

// What a copy needs: references into the copied subtree are mapped onto the copy.
class FieldCopyContext {
 public:
  virtual ~FieldCopyContext() = default;
  virtual GameObject* Remap(GameObject* original) = 0;
  virtual Component* Remap(Component* original) = 0;
};

// Path of an object for dumps and saved references ("Canvas/Pause/Label"); defined with GameObject.
std::string PathOfObject(const GameObject* go);
GameObject* OwnerOf(const Component* c);
Component* FindComponentOfType(GameObject* go, const std::function<bool(Component*)>& match);

template <class T, class = void>
struct FieldCodec;  // Write(const T&) -> Json; Read(const Json&, T&, FieldReadContext&); Copy(src, dst, ctx)

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> || std::is_same_v<T, std::string>>> {
  static Json Write(const T& v) { return v; }
  static void Read(const Json& j, T& v, FieldReadContext& ctx) {
    try {
      if constexpr (std::is_same_v<T, bool>) {
        v = j.is_boolean() ? j.get<bool>() : (j.get<double>() != 0);
      } else if constexpr (std::is_integral_v<T>) {
        if (!j.is_number()) throw std::runtime_error("");
        const double d = j.get<double>();
        if (!(d >= static_cast<double>(std::numeric_limits<T>::min()) &&
              d <= static_cast<double>(std::numeric_limits<T>::max()))) {
          ctx.Problem("the number " + j.dump() + " is out of range");
          return;
        }
        v = static_cast<T>(d);
      } else {
        v = j.get<T>();
      }
    } catch (const std::exception&) {
      ctx.Problem("expected a " + std::string(std::is_same_v<T, std::string> ? "text" : "number") + ", got " + j.dump());
    }
  }
  static void Copy(const T& s, T& d, FieldCopyContext&) { d = s; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static Json Write(const T& v) { return static_cast<int>(v); }
  static void Read(const Json& j, T& v, FieldReadContext& ctx) {
    if (j.is_number_integer()) v = static_cast<T>(j.get<int>());
    else ctx.Problem("expected an integer, got " + j.dump());
  }
  static void Copy(const T& s, T& d, FieldCopyContext&) { d = s; }
};

void ReadFloats(const Json& j, float* out, int n, FieldReadContext& ctx);

template <>
struct FieldCodec<Vec2> {
  static Json Write(const Vec2& v) { return Json::array({v.x, v.y}); }
  static void Read(const Json& j, Vec2& v, FieldReadContext& ctx) { ReadFloats(j, &v.x, 2, ctx); }
  static void Copy(const Vec2& s, Vec2& d, FieldCopyContext&) { d = s; }
};
template <>
struct FieldCodec<Vec3> {
  static Json Write(const Vec3& v) { return Json::array({v.x, v.y, v.z}); }
  static void Read(const Json& j, Vec3& v, FieldReadContext& ctx) {
    if (j.is_array() && j.size() == 2) { v.z = 0; ReadFloats(j, &v.x, 2, ctx); }
    else ReadFloats(j, &v.x, 3, ctx);
  }
  static void Copy(const Vec3& s, Vec3& d, FieldCopyContext&) { d = s; }
};
template <>
struct FieldCodec<Color> {
  static Json Write(const Color& c) { return Json::array({c.r, c.g, c.b, c.a}); }
  static void Read(const Json& j, Color& c, FieldReadContext& ctx);  // [r,g,b,a] or "#rrggbb[aa]"
  static void Copy(const Color& s, Color& d, FieldCopyContext&) { d = s; }
};

// References to objects and components: written as the target object's path, or null.
template <class T>
struct FieldCodec<Ref<T>> {
  static Json Write(const Ref<T>& r) {
    T* p = r.get();
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<GameObject, T>) return PathOfObject(p);
    else return PathOfObject(OwnerOf(p));
  }
  static void Read(const Json& j, Ref<T>& r, FieldReadContext& ctx) {
    if (j.is_null()) { r = nullptr; return; }
    if (!j.is_string()) { ctx.Problem("expected an object path, got " + j.dump()); return; }
    GameObject* go = ctx.ResolveObject(j.get<std::string>());
    if (!go) { ctx.Problem("no object at path \"" + j.get<std::string>() + "\""); return; }
    if constexpr (std::is_base_of_v<GameObject, T>) {
      r = go;
    } else {
      Component* c = FindComponentOfType(go, [](Component* x) { return dynamic_cast<T*>(x) != nullptr; });
      if (!c) { ctx.Problem("object \"" + j.get<std::string>() + "\" has no component of the needed type"); return; }
      r = dynamic_cast<T*>(c);
    }
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, FieldCopyContext& ctx) {
    T* p = s.get();
    if (!p) { d = nullptr; return; }
    if constexpr (std::is_base_of_v<GameObject, T>) d = static_cast<T*>(ctx.Remap(static_cast<GameObject*>(p)));
    else d = dynamic_cast<T*>(ctx.Remap(static_cast<Component*>(p)));
  }
};

// Resources (sprites, clips, fonts, controllers, templates) live for the whole run: plain pointers, by name.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_base_of_v<Resource, T>>> {
  static Json Write(T* const& p) { return p ? Json(p->name) : Json(nullptr); }
  static void Read(const Json& j, T*& p, FieldReadContext& ctx) {
    if (j.is_null()) { p = nullptr; return; }
    if (!j.is_string()) { ctx.Problem("expected a resource name, got " + j.dump()); return; }
    Resource* r = ctx.ResolveResource(typeid(T), j.get<std::string>());
    if (!r) { ctx.Problem("no resource named \"" + j.get<std::string>() + "\""); return; }
    p = static_cast<T*>(r);
  }
  static void Copy(T* const& s, T*& d, FieldCopyContext&) { d = s; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
  static Json Write(const std::vector<T>& v) {
    Json a = Json::array();
    for (const auto& e : v) a.push_back(FieldCodec<T>::Write(e));
    return a;
  }
  static void Read(const Json& j, std::vector<T>& v, FieldReadContext& ctx) {
    if (!j.is_array()) { ctx.Problem("expected a list, got " + j.dump()); return; }
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) FieldCodec<T>::Read(j[i], v[i], ctx);
  }
  static void Copy(const std::vector<T>& s, std::vector<T>& d, FieldCopyContext& ctx) {
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldCodec<T>::Copy(s[i], d[i], ctx);
  }
};

// What a field holds, for tools that describe fields outside the engine (Tiled's custom types).
enum class FieldKind { Bool, Int, Float, String, Color, Object, Resource, Vec2, Vec3, List, Other };

template <class T>
struct IsRefField : std::false_type {};
template <class T>
struct IsRefField<Ref<T>> : std::true_type {};
template <class T>
struct IsListField : std::false_type {};
template <class T>
struct IsListField<std::vector<T>> : std::true_type {};

template <class M>
constexpr FieldKind FieldKindOf() {
  // A codec for a type of its own may say which kind it stands for.
  if constexpr (requires { FieldCodec<M>::kKind; }) return FieldCodec<M>::kKind;
  else if constexpr (std::is_same_v<M, bool>) return FieldKind::Bool;
  else if constexpr (std::is_integral_v<M> || std::is_enum_v<M>) return FieldKind::Int;
  else if constexpr (std::is_floating_point_v<M>) return FieldKind::Float;
  else if constexpr (std::is_same_v<M, std::string>) return FieldKind::String;
  else if constexpr (std::is_same_v<M, Color>) return FieldKind::Color;
  else if constexpr (IsRefField<M>::value) return FieldKind::Object;
  else if constexpr (std::is_pointer_v<M> && std::is_base_of_v<Resource, std::remove_pointer_t<M>>) return FieldKind::Resource;
  else if constexpr (std::is_same_v<M, Vec2>) return FieldKind::Vec2;
  else if constexpr (std::is_same_v<M, Vec3>) return FieldKind::Vec3;
  else if constexpr (IsListField<M>::value) return FieldKind::List;
  else return FieldKind::Other;
}

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Other;
  std::function<Json(const Component&)> write;
  std::function<void(Component&, const Json&, FieldReadContext&)> read;
  std::function<void(const Component&, Component&, FieldCopyContext&)> copy;
  bool dumped = true;  // false for fields too bulky for the state dump
};

struct MethodInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Component&, const Value&)> invoke;  // the value is already of kind `arg`
};

// The hooks a component type overrides, so that the scene calls each hook only on the components
// that have it. Found at compile time from the member pointers' classes (see NR_COMPONENT).
enum HookBits : uint32_t {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookCollisionEnter = 1u << 3,
  kHookCollisionStay = 1u << 4,
  kHookCollisionExit = 1u << 5,
  kHookTriggerEnter = 1u << 6,
  kHookTriggerStay = 1u << 7,
  kHookTriggerExit = 1u << 8,
  kHookAll = (1u << 9) - 1,
};

class TypeInfo {
 public:
  // Types nested deeper than this fall back to walking the base chain in IsA.
  static constexpr int kMaxDepth = 16;

  std::string name;
  const TypeInfo* base = nullptr;
  int depth = 0;                            // 0 for Component itself
  const TypeInfo* ancestors[kMaxDepth]{};   // ancestors[d] is the base at depth d (this at `depth`)
  const std::type_info* cppType = nullptr;  // the C++ class that declared this type
  uint32_t hooks = 0;                       // HookBits overridden by the type or its bases
  std::function<std::unique_ptr<Component>()> create;  // null for abstract types
  std::vector<FieldInfo> fields;                        // own fields, base fields first via AllFields
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view n) const;
  const MethodInfo* FindMethod(std::string_view n) const;
  // Whether this type is `other` or derives from it: one comparison for all but very deep types.
  bool IsA(const TypeInfo& other) const {
    if (other.depth < kMaxDepth) return depth >= other.depth && ancestors[other.depth] == &other;
    return IsADeep(other);
  }
  bool IsADeep(const TypeInfo& other) const;
  template <class F>
  void ForEachField(F&& f) const {
    if (base) base->ForEachField(f);
    for (const auto& fi : fields) f(fi);
  }
};

// Calls a member function with the value converted to its parameter type; starts routines it returns.
void StartRoutineFromMessage(Component& c, Routine&& r);

template <class A>
constexpr ArgKind ArgKindFor() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string>) return ArgKind::String;
  else if constexpr (std::is_same_v<D, Vec2>) return ArgKind::Vec2;
  else if constexpr (std::is_same_v<D, Vec3>) return ArgKind::Vec3;
  else if constexpr (std::is_same_v<D, GameObject*> || std::is_same_v<D, Ref<GameObject>>) return ArgKind::Object;
  else static_assert(sizeof(A) == 0, "unsupported message argument type");
}

template <class A>
decltype(auto) ValueAs(const Value& v) {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, GameObject*>) return std::get<Ref<GameObject>>(v).get();
  else return std::get<D>(v);
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& Field(const char* name, M T::*member, bool dumped = true) {
    FieldInfo f;
    f.name = name;
    f.kind = FieldKindOf<M>();
    f.dumped = dumped;
    f.write = [member](const Component& c) { return FieldCodec<M>::Write(static_cast<const T&>(c).*member); };
    f.read = [member](Component& c, const Json& j, FieldReadContext& ctx) {
      FieldCodec<M>::Read(j, static_cast<T&>(c).*member, ctx);
    };
    f.copy = [member](const Component& s, Component& d, FieldCopyContext& ctx) {
      FieldCodec<M>::Copy(static_cast<const T&>(s).*member, static_cast<T&>(d).*member, ctx);
    };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  template <class R, class C>
  TypeBuilder& Method(const char* name, R (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>);
    Add(name, ArgKind::None, [fn](Component& c, const Value&) { Call<R>(c, [&] { return (static_cast<T&>(c).*fn)(); }); });
    return *this;
  }
  template <class R, class C, class A>
  TypeBuilder& Method(const char* name, R (C::*fn)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    Add(name, ArgKindFor<A>(),
        [fn](Component& c, const Value& v) { Call<R>(c, [&] { return (static_cast<T&>(c).*fn)(ValueAs<A>(v)); }); });
    return *this;
  }

 private:
  template <class R, class F>
  static void Call(Component& c, F&& f) {
    if constexpr (std::is_same_v<R, Routine>) StartRoutineFromMessage(c, f());
    else f();
  }
  void Add(const char* name, ArgKind k, std::function<void(Component&, const Value&)> fn) {
    info_.methods.push_back(MethodInfo{name, k, std::move(fn)});
  }
  TypeInfo& info_;
};

// Builds the TypeInfo of T once, from T::Reflect.
template <class T, class Base>
const TypeInfo& BuildTypeInfo(const char* name) {
  static const TypeInfo* info = [&] {
    auto* ti = new TypeInfo();  // lives for the whole run
    ti->name = name;
    ti->cppType = &typeid(T);
    if constexpr (!std::is_same_v<Base, void>) {
      ti->base = &Base::StaticType();
      ti->depth = ti->base->depth + 1;
      ti->hooks = ti->base->hooks;
      for (int d = 0; d < ti->depth && d < TypeInfo::kMaxDepth; ++d) ti->ancestors[d] = ti->base->ancestors[d];
    }
    if (ti->depth < TypeInfo::kMaxDepth) ti->ancestors[ti->depth] = ti;
    if constexpr (requires { T::NrOverriddenHooks(); }) ti->hooks |= T::NrOverriddenHooks();
    if constexpr (std::is_default_constructible_v<T>) ti->create = [] { return std::unique_ptr<Component>(new T()); };
    TypeBuilder<T> b(*ti);
    T::Reflect(b);
    return ti;
  }();
  return *info;
}

// A hook counts as overridden unless its member pointer still names Component's own declaration.
template <class P>
constexpr bool DeclaredByComponent() {
  return std::is_same_v<P, void (Component::*)()> || std::is_same_v<P, void (Component::*)(const Collision2D&)> ||
         std::is_same_v<P, void (Component::*)(Collider2D&)>;
}

// True for component types that declared their own type information with NR_COMPONENT (a class
// deriving from one without the macro would otherwise answer with its base's).
template <class T>
concept HasOwnTypeInfo = requires { typename T::NrSelf; } && std::is_same_v<typename T::NrSelf, T>;

}  // namespace nr

// Declares a component type: its type information, its base and the hook every type provides.
#define NR_COMPONENT(Type, BaseType)                                                              \
 public:                                                                                          \
  using Super = BaseType;                                                                         \
  static const ::nr::TypeInfo& StaticType() { return ::nr::BuildTypeInfo<Type, BaseType>(#Type); } \
  const ::nr::TypeInfo& GetType() const override { return StaticType(); }                         \
  using NrSelf = Type;                                                                            \
  static uint32_t NrOverriddenHooks() {                                                           \
    using ::nr::DeclaredByComponent;                                                              \
    return (DeclaredByComponent<decltype(&Type::FixedUpdate)>() ? 0u : ::nr::kHookFixedUpdate) |   \
           (DeclaredByComponent<decltype(&Type::Update)>() ? 0u : ::nr::kHookUpdate) |             \
           (DeclaredByComponent<decltype(&Type::LateUpdate)>() ? 0u : ::nr::kHookLateUpdate) |     \
           (DeclaredByComponent<decltype(&Type::OnCollisionEnter2D)>() ? 0u : ::nr::kHookCollisionEnter) | \
           (DeclaredByComponent<decltype(&Type::OnCollisionStay2D)>() ? 0u : ::nr::kHookCollisionStay) |   \
           (DeclaredByComponent<decltype(&Type::OnCollisionExit2D)>() ? 0u : ::nr::kHookCollisionExit) |   \
           (DeclaredByComponent<decltype(&Type::OnTriggerEnter2D)>() ? 0u : ::nr::kHookTriggerEnter) |     \
           (DeclaredByComponent<decltype(&Type::OnTriggerStay2D)>() ? 0u : ::nr::kHookTriggerStay) |       \
           (DeclaredByComponent<decltype(&Type::OnTriggerExit2D)>() ? 0u : ::nr::kHookTriggerExit);        \
  }                                                                                               \
                                                                                                  \
 private:
