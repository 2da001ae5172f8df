/*
 * Passes a component's requests on to its object, and through that to the scene, its scheduler and
 * the runtime. Nearly every call here goes through owner_, so the component must belong to an
 * object before they are used.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

const TypeInfo& Component::StaticType() { return BuildTypeInfo<Component, void>("Component"); }

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
Scene& Component::scene() const { return owner_->scene(); }
Runtime& Component::runtime() const { return owner_->scene().runtime(); }
const std::string& Component::tag() const { return owner_->tag(); }
bool Component::CompareTag(const std::string& t) const { return owner_->CompareTag(t); }

void Component::SetEnabled(bool e) {
  // Setting the current value again does nothing. Otherwise the scene is given the change, and
  // enabled_ is not written here.
  if (e == enabled_) return;
  scene().SetComponentEnabled(*this, e);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy() && !destroyRequested(); }

void Component::Invoke(const std::string& method, float delay) { scene().scheduler().Invoke(*this, method, delay, 0); }
void Component::InvokeRepeating(const std::string& method, float delay, float repeatRate) {
  // Invoke passes a repeat of 0 for a single call, so a rate of 0 or less is logged and nothing is
  // scheduled.
  if (repeatRate <= 0) {
    runtime().LogError(GetType().name + ".InvokeRepeating(\"" + method + "\"): the repeat rate must be above 0");
    return;
  }
  scene().scheduler().Invoke(*this, method, delay, repeatRate);
}
// A null name stands for every method; the overload below passes one name.
void Component::CancelInvoke() { scene().scheduler().CancelInvoke(*this, nullptr); }
void Component::CancelInvoke(const std::string& method) { scene().scheduler().CancelInvoke(*this, &method); }
bool Component::IsInvoking(const std::string& method) const { return scene().scheduler().IsInvoking(*this, &method); }
bool Component::IsInvoking() const { return scene().scheduler().IsInvoking(*this, nullptr); }

void Component::StartCoroutine(Routine&& routine) {
  // Only the object's active state counts here: a disabled component on an active object can still
  // start a routine.
  if (!owner_->activeInHierarchy()) {
    runtime().LogError("cannot start a routine on \"" + owner_->Path() + "\": the object is inactive");
    return;
  }
  scene().scheduler().Start(*this, std::move(routine));
}
void Component::StopAllCoroutines() { scene().scheduler().StopAll(*this); }

}  // namespace nr
