#pragma once
// A scene object: name, tag, layer, active flag, a transform and an ordered list of components.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"
#include "platform/core/Value.h"

namespace nr {

class Scene;

enum class SendMessageOptions { DontRequireReceiver, RequireReceiver };

class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  bool CompareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void SetLayer(int l);

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return scene_; }

  // Adds a component; on an active object outside a batch load Awake and OnEnable run at once.
  Component* AddComponent(std::unique_ptr<Component> c);
  template <class T>
  T* AddComponent() { return static_cast<T*>(AddComponent(std::make_unique<T>())); }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (T* t = As<T>(c.get()); t && !c->destroyRequested()) return t;
    return nullptr;
  }
  // The component as a T, or null: through the engine's type descriptors for component types,
  // through the language's cast for anything else (interfaces, classes without their own type).
  template <class T>
  static T* As(Component* c) {
    if constexpr (HasOwnTypeInfo<T> && std::is_base_of_v<Component, T>)
      return c->GetType().IsA(T::StaticType()) ? static_cast<T*>(c) : nullptr;
    else
      return dynamic_cast<T*>(c);
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
  Component* GetComponentByTypeName(const std::string& typeName) const;

  // Named messages: every component understanding `method` on this object receives it.
  // Like the reference engine: disabled components receive it, inactive objects do not.
  // Returns whether anybody received it; with RequireReceiver an unheard message logs an error.
  bool SendMessage(const std::string& method, const Value& arg = {},
                   SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);
  bool SendMessageUpwards(const std::string& method, const Value& arg = {},
                          SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);
  bool BroadcastMessage(const std::string& method, const Value& arg = {},
                        SendMessageOptions opts = SendMessageOptions::DontRequireReceiver);

  // "Canvas/PlayButton/Left": names from the root down.
  std::string Path() const;
  // Finds a descendant by a relative path ("PlayButton/Left"), inactive ones included.
  GameObject* FindChild(const std::string& relativePath) const;
  int rootIndex() const;

 private:
  friend class Scene;
  friend class Transform;
  void BeforeReparent() {}
  void AfterReparent();
  void RefreshActive(bool parentActive);
  bool DeliverMessage(const std::string& method, const Value& arg, bool& anyMethod);

  Scene& scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // set when the scene adopts the object
  bool everActivated_ = false;
  bool freeing_ = false;  // in the subtree the scene is freeing now
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return gameObject().GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (includeInactive || activeInHierarchy_)
    if (T* t = GetComponent<T>()) return t;
  for (Transform* ch : transform_.children())
    if (T* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const Transform* t = &transform_; t; t = t->parent())
    if (T* c = t->gameObject().GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto& c : components_)
    if (T* t = As<T>(c.get())) out.push_back(t);
  for (Transform* ch : transform_.children()) ch->gameObject().GetComponentsInChildren<T>(out, includeInactive);
}

}  // namespace nr
