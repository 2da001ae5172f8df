/*
 * Keeps a scene object's active state in step with its parents, announces changes to the scene,
 * and routes named messages and path lookups through the transform tree. SetActive and
 * AfterReparent both end in RefreshActive, which stores the effective state, tells the scene and
 * then goes down to the children. The three send methods differ in which objects they walk; each
 * hands the work to DeliverMessage and the outcome to Finish.
 */
#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace nr {

GameObject::GameObject(Scene& scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  // Only the parent's effective state is needed, as it already sums up everything above it; a root
  // counts as having an active parent.
  Transform* p = transform_.parent();
  bool parentActive = p ? p->gameObject().activeInHierarchy() : true;
  RefreshActive(parentActive);
}

void GameObject::RefreshActive(bool parentActive) {
  // A pending destroy counts as inactive, so an object waiting to be freed cannot be switched on
  // again by SetActive or a new parent.
  bool now = activeSelf_ && parentActive && !destroyRequested_;
  if (now == activeInHierarchy_) {
    // Children may still differ only if this object's state changed; nothing to do.
    return;
  }
  activeInHierarchy_ = now;
  if (now) {
    everActivated_ = true;
    scene_.OnActivated(*this);
  } else {
    scene_.OnDeactivated(*this);
  }
  // A copy: OnEnable/OnDisable may re-parent or create children while we walk them.
  std::vector<Transform*> children = transform_.children();
  // A child that a callback moved elsewhere is skipped, since AfterReparent has refreshed it under
  // its new parent. The member is read afresh for each child because a callback may also have
  // toggled this object.
  for (Transform* ch : children)
    if (ch->parent() == &transform_) ch->gameObject().RefreshActive(activeInHierarchy_);
}

void GameObject::SetLayer(int l) {
  // Layers stay within 0 to 31: -3 becomes 0 and 40 becomes 31.
  layer_ = l < 0 ? 0 : (l > 31 ? 31 : l);
  if (transform_.wakeBits_ & Transform::kWakeListener) scene_.TransformMoved(transform_);  // a collider's filter
}

void GameObject::BeforeReparent() { scene_.TreeChanged(*this); }

void GameObject::AfterReparent() {
  scene_.StructureChanged();
  scene_.TreeChanged(*this);
  Transform* p = transform_.parent();
  if (p) scene_.RootRemoved(this);
  else scene_.RootAdded(this);
  RefreshActive(p ? p->gameObject().activeInHierarchy() : true);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  // The owner is set and the component stored before the scene hears of it, so callbacks run from
  // there can already reach the object and find the component.
  raw->owner_ = this;
  components_.push_back(std::move(c));
  scene_.OnComponentAdded(*raw);
  return raw;
}

Component* GameObject::GetComponentByTypeName(const std::string& typeName) const {
  for (auto& c : components_) {
    if (c->destroyRequested()) continue;
    // Climbs from the concrete type through its bases, so asking for a base type's name also finds
    // a derived component. The first match in adding order wins.
    for (const TypeInfo* t = &c->GetType(); t; t = t->base)
      if (t->name == typeName) return c.get();
  }
  return nullptr;
}

// Runs the method on each component that has it and returns whether one accepted the argument.
// anyMethod is also set when the method exists but the argument could not be converted; that case
// logs its own error and does not count as received.
bool GameObject::DeliverMessage(const std::string& method, const Value& arg, bool& anyMethod) {
  if (!activeInHierarchy_) return false;
  bool received = false;
  // Index loop: a receiver may add components while handling the message.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyRequested()) continue;
    const MethodInfo* m = c->GetType().FindMethod(method);
    if (!m) continue;
    anyMethod = true;
    if (KindOf(arg) == m->arg) {  // the common case: no copy of the argument
      // Set before the call, so a handler that fails inside Guard still counts as a receiver.
      received = true;
      scene_.Guard(*c, method.c_str(), [&] { m->invoke(*c, arg); });
      continue;
    }
    Value converted;
    if (!ConvertValue(arg, m->arg, converted)) {
      scene_.runtime().LogError("message \"" + method + "\" to \"" + Path() + "\": " + c->GetType().name +
                                " takes " + ArgKindName(m->arg) + ", got " + ArgKindName(KindOf(arg)));
      continue;
    }
    received = true;
    scene_.Guard(*c, method.c_str(), [&] { m->invoke(*c, converted); });
  }
  return received;
}

namespace {
bool Finish(GameObject& go, const std::string& method, bool received, SendMessageOptions opts) {
  if (!received && opts == SendMessageOptions::RequireReceiver)
    go.scene().runtime().LogError("message \"" + method + "\" to \"" + go.Path() + "\" has no receiver");
  return received;
}
}  // namespace

bool GameObject::SendMessage(const std::string& method, const Value& arg, SendMessageOptions opts) {
  bool any = false;
  bool received = DeliverMessage(method, arg, any);
  return Finish(*this, method, received, opts);
}

bool GameObject::SendMessageUpwards(const std::string& method, const Value& arg, SendMessageOptions opts) {
  bool any = false, received = false;
  for (Transform* t = &transform_; t; t = t->parent()) received |= t->gameObject().DeliverMessage(method, arg, any);
  return Finish(*this, method, received, opts);
}

bool GameObject::BroadcastMessage(const std::string& method, const Value& arg, SendMessageOptions opts) {
  bool any = false, received = false;
  std::vector<GameObject*> stack{this};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    received |= g->DeliverMessage(method, arg, any);
    const auto& ch = g->transform_.children();
    // Pushed in reverse so that the first child is popped first: for children B and C the stack
    // gets C, then B, and B's whole subtree is served before C. The children are read after
    // delivery, so those a handler has just added get the message too.
    for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
  }
  return Finish(*this, method, received, opts);
}

std::string GameObject::Path() const {
  // Measured first, then written from the root down in one string.
  size_t size = name_.size();
  for (const Transform* t = transform_.parent(); t; t = t->parent()) size += t->gameObject().name_.size() + 1;
  // Prefilled with slashes, so only names need writing. For "Canvas/Play" the size is 4 + 1 + 6 =
  // 11: "Play" goes in at 7, end steps over the slash to 6, and "Canvas" lands at 0.
  std::string p(size, '/');
  size_t end = size;
  for (const Transform* t = &transform_; t; t = t->parent()) {
    const std::string& n = t->gameObject().name_;
    end -= n.size();
    p.replace(end, n.size(), n);
    if (end > 0) --end;  // the slash before it
  }
  return p;
}

// Matches one name per level and takes the first child that fits, without backtracking to a later
// sibling of the same name. An empty part, from an empty path or a trailing slash, matches only a
// child with an empty name.
GameObject* GameObject::FindChild(const std::string& relativePath) const {
  const GameObject* cur = this;
  size_t start = 0;
  while (start <= relativePath.size()) {
    size_t slash = relativePath.find('/', start);
    std::string_view part(relativePath.data() + start, (slash == std::string::npos ? relativePath.size() : slash) - start);
    const GameObject* next = nullptr;
    for (Transform* ch : cur->transform_.children()) {
      const GameObject& g = ch->gameObject();
      if (!g.destroyRequested_ && g.name_ == part) {
        next = &g;
        break;
      }
    }
    if (!next) return nullptr;
    cur = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<GameObject*>(cur);
}

int GameObject::rootIndex() const {
  const auto& r = scene_.roots();
  auto it = std::find(r.begin(), r.end(), this);
  // -1 for an object that is not among the scene's roots, such as a child.
  return it == r.end() ? -1 : static_cast<int>(it - r.begin());
}

}  // namespace nr
