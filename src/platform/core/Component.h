#pragma once
// Base of every behaviour. The scene calls the hooks in this order: Awake when the object is first
// active, OnEnable, Start before the first step or frame the component runs, then FixedUpdate every
// physics step and Update/LateUpdate every frame; OnDisable and OnDestroy at the end.
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Reflection.h"
#include "platform/core/Value.h"

namespace nr {

class GameObject;
class Transform;
class Scene;
class Runtime;
class Routine;
struct Collision2D;
class Collider2D;

class Component : public Object {
 public:
  static const TypeInfo& StaticType();
  virtual const TypeInfo& GetType() const { return StaticType(); }
  static void Reflect(TypeBuilder<Component>&) {}

  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;
  const std::string& tag() const;
  bool CompareTag(const std::string& t) const;
  template <class T>
  T* GetComponent() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Contact hooks; delivered to the colliders' objects and their bodies' objects.
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionStay2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerStay2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}
  virtual void OnParticleCollision(GameObject&) {}

  // Delayed named calls on game time (frozen while the time scale is 0).
  void Invoke(const std::string& method, float delay);
  void InvokeRepeating(const std::string& method, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(const std::string& method);
  bool IsInvoking(const std::string& method) const;
  bool IsInvoking() const;

  // Timed routines; stopped when the object is deactivated or destroyed.
  void StartCoroutine(Routine&& routine);
  void StopAllCoroutines();

  // True while the engine has called Awake (and not yet OnDestroy).
  bool awoken() const { return awoken_; }
  bool started() const { return started_; }
  // The hooks (HookBits) this component's class overrides; all of them for a class that did not
  // declare its own type with NR_COMPONENT.
  uint32_t hooks() const { return hooks_; }
  // True while ProximityWake holds this component's FixedUpdate back.
  bool fixedUpdateParked() const { return fixedParked_; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Scene;
  friend class ProximityWake;
  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable was called and OnDisable not yet
  bool startQueued_ = false;
  bool fixedParked_ = false;  // FixedUpdate held back by ProximityWake
  uint32_t parkTicket_ = 0;   // which of ProximityWake's entries for it is current
  uint32_t hooks_ = 0;
  uint64_t seq_ = 0;  // creation order within the scene
};

}  // namespace nr

// Component's templates that reach into its object (GetComponent<T>) are defined with GameObject;
// every user of this header gets them.
#include "platform/core/GameObject.h"
