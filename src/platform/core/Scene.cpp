/*
 * Keeps a scene's objects and components and runs their callbacks in a fixed order. A new
 * component gets a sequence number and a place in the per-hook lists, is woken (Awake, then
 * OnEnable) and is queued for Start, which runs at the head of a later fixed or normal update
 * pass. While a batch is open, waking is put off, so that whole trees can be built and linked
 * first. Destruction has two steps: Destroy marks and disables at once, while ProcessDestroyed
 * frees the memory later, so raw pointers in the lists stay usable between the two.
 */
#include "platform/core/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "platform/core/Runtime.h"

namespace nr {

Scene::Scene(Runtime& rt, std::string name, int buildIndex)
    : rt_(rt), name_(std::move(name)), buildIndex_(buildIndex), scheduler_(rt) {}

Scene::~Scene() { UnloadAll(); }

GameObject* Scene::CreateObject(const std::string& name, Transform* parent) {
  auto go = std::make_unique<GameObject>(*this, name);
  GameObject* raw = go.get();
  ++structureVersion_;
  owned_.push_back(std::move(go));
  objects_.push_back(raw);
  BeginBatch();  // an object with no components yet: nothing wakes before its parent link is set
  if (parent) {
    raw->transform_.parent_ = parent;
    parent->children_.push_back(&raw->transform_);
  } else {
    roots_.push_back(raw);
  }
  // Stamped only after the parent link is set, so that the climb ends at the real root of the tree
  // and not at the new object.
  TreeChanged(*raw);
  raw->RefreshActive(parent ? parent->gameObject().activeInHierarchy() : true);
  EndBatch();
  return raw;
}

void Scene::RootAdded(GameObject* go) {
  // An object must be listed once only: UnloadAll frees every entry of a copy of this list, so a
  // duplicate would be freed twice.
  if (std::find(roots_.begin(), roots_.end(), go) == roots_.end()) roots_.push_back(go);
}
uint64_t Scene::TreeVersion(const GameObject& root) { return root.treeVersion_; }

// Climbs to the root and stamps only that, so a cache holding a root's TreeVersion notices a
// change at any depth below it. The number is drawn from a shared counter instead of counting up
// per root.
void Scene::TreeChanged(GameObject& anyInTree) {
  Transform* t = &anyInTree.transform_;
  while (t->parent()) t = t->parent();
  t->gameObject().treeVersion_ = ++treeStamp_;
}

// Does nothing when the object is not a root, which FreeObject relies on: it calls this for child
// objects too.
void Scene::RootRemoved(GameObject* go) { roots_.erase(std::remove(roots_.begin(), roots_.end(), go), roots_.end()); }

// ---- lifecycle ----

void Scene::OnComponentAdded(Component& c) {
  components_.push_back(&c);
  ++structureVersion_;
  TreeChanged(c.gameObject());
  // Numbers rise in creation order. They are the keys of the hook lists, and nextSeq_ marks where
  // a running pass must stop.
  c.seq_ = nextSeq_++;
  const TypeInfo& type = c.GetType();
  // The registered hook mask counts only if the object is exactly the registered C++ type. A
  // subclass that reports its base's TypeInfo may override hooks the base lacks, so it is listed
  // for all of them.
  c.hooks_ = typeid(c) == *type.cppType ? type.hooks : kHookAll;
  Track(c);
  GameObject& go = c.gameObject();
  if (!go.activeInHierarchy()) return;
  if (inBatch()) {
    // One entry per object is enough, because Wake goes through all its components: three
    // components added in a batch give one entry.
    if (std::find(batchPending_.begin(), batchPending_.end(), &go) == batchPending_.end()) batchPending_.push_back(&go);
    return;
  }
  WakeComponent(c);
}

// Needs seq_ and hooks_ to be set already. A parked component stays out of the fixed-step list
// even when it is re-enabled; only UnparkFixedUpdate puts it back.
void Scene::Track(Component& c) {
  if (!c.isActiveAndEnabled()) return;
  if ((c.hooks_ & kHookFixedUpdate) && !c.fixedParked_) fixedUpdates_.Add(&c, c.seq_);
  if (c.hooks_ & kHookUpdate) updates_.Add(&c, c.seq_);
  if (c.hooks_ & kHookLateUpdate) lateUpdates_.Add(&c, c.seq_);
}

// Call it after the state has changed, since it reads the new state and leaves a component that is
// still active and enabled in its lists.
void Scene::Untrack(Component& c) {
  if (!c.isActiveAndEnabled()) Forget(c);
}

void Scene::Forget(Component& c) {
  if (c.hooks_ & kHookFixedUpdate) fixedUpdates_.Remove(c.seq_);
  if (c.hooks_ & kHookUpdate) updates_.Remove(c.seq_);
  if (c.hooks_ & kHookLateUpdate) lateUpdates_.Remove(c.seq_);
}

void Scene::ParkFixedUpdate(Component& c) {
  // The flag outlives the removal, so a later Track does not bring the component back. Update and
  // LateUpdate go on as before.
  c.fixedParked_ = true;
  if (c.hooks_ & kHookFixedUpdate) fixedUpdates_.Remove(c.seq_);
}

void Scene::UnparkFixedUpdate(Component& c) {
  c.fixedParked_ = false;
  // Re-added under its old sequence number, so it returns to its place in creation order and not
  // to the end.
  if ((c.hooks_ & kHookFixedUpdate) && c.isActiveAndEnabled()) fixedUpdates_.Add(&c, c.seq_);
  if (transformListener_ && !unloading_) transformListener_->FixedUpdateUnparked(c);
}

void Scene::OnActivated(GameObject& go) {
  // Listing components before they are woken does no harm: the passes skip whatever has not had
  // its Start.
  for (auto& c : go.components_) Track(*c);
  if (inBatch()) {
    batchPending_.push_back(&go);
    return;
  }
  Wake(go);
}

void Scene::Wake(GameObject& go) {
  // Index loop: Awake may add components to its own object.
  for (size_t i = 0; i < go.components_.size(); ++i) {
    if (!go.activeInHierarchy()) return;  // a component deactivated its object
    WakeComponent(*go.components_[i]);
  }
}

// May be called repeatedly for the same component. Each flag is set before its callback runs, so a
// callback that leads back here does not run twice. Awake also runs on a disabled component;
// OnEnable and Start wait until it is enabled.
void Scene::WakeComponent(Component& c) {
  if (c.destroyRequested() || !c.gameObject().activeInHierarchy()) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    Guard(c, "Awake", [&] { c.Awake(); });
  }
  // State is read afresh because Awake may have disabled the component or deactivated its object.
  if (c.enabled_ && !c.enabledCalled_ && c.gameObject().activeInHierarchy()) {
    c.enabledCalled_ = true;
    Guard(c, "OnEnable", [&] { c.OnEnable(); });
  }
  if (c.enabled_ && !c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    startQueue_.push_back(&c);
  }
}

void Scene::DisableComponent(Component& c) {
  // Pairs OnDisable with OnEnable: a component that never had OnEnable, or has had its OnDisable
  // since, gets no call.
  if (!c.enabledCalled_) return;
  c.enabledCalled_ = false;
  Guard(c, "OnDisable", [&] { c.OnDisable(); });
}

void Scene::OnDeactivated(GameObject& go) {
  for (auto& c : go.components_) Untrack(*c);
  // Loops by index because OnDisable may add components to this object.
  for (size_t i = 0; i < go.components_.size(); ++i) DisableComponent(*go.components_[i]);
  // Comes last, so that anything OnDisable has just scheduled is stopped as well.
  for (auto& c : go.components_) scheduler_.StopAll(*c);
}

void Scene::SetComponentEnabled(Component& c, bool enabled) {
  c.enabled_ = enabled;
  if (enabled) Track(c);
  else Untrack(c);
  // On an inactive object or inside a batch no callback runs here. The later wake reads enabled_,
  // so a component added and switched off during construction gets Awake but no OnEnable.
  if (!c.gameObject().activeInHierarchy() || inBatch()) return;
  if (enabled) WakeComponent(c);
  else DisableComponent(c);
}

void Scene::EndBatch() {
  if (--batchDepth_ > 0) return;
  // Waking may create more objects; those join the list (or wake at once, outside the batch).
  std::vector<GameObject*> pending;
  pending.swap(batchPending_);
  for (GameObject* go : pending)
    if (go->activeInHierarchy() && !go->destroyRequested()) Wake(*go);
}

void Scene::RunStarts() {
  // Start may queue further components; the index loop picks them up in the same pass.
  for (size_t i = 0; i < startQueue_.size(); ++i) {
    Component* c = startQueue_[i];
    // Cleared before the test below, so that a component skipped for being disabled can be queued
    // again when it is next enabled.
    c->startQueued_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;
    c->started_ = true;
    Guard(*c, "Start", [&] { c->Start(); });
  }
  startQueue_.clear();
}

// Each pass visits the components that existed when it began, in creation order; those added by a
// hook wait for the next pass.
void Scene::RunFixedUpdate() {
  RunStarts();
  // Checked before the list runs, so that any parking or unparking it does already counts for this
  // step.
  proximity_.Check();
  fixedUpdates_.Run(nextSeq_, [&](Component* c) {
    if (c->started_ && c->isActiveAndEnabled()) Guard(*c, "FixedUpdate", [&] { c->FixedUpdate(); });
  });
}

void Scene::RunUpdate() {
  RunStarts();
  // nextSeq_ is the upper bound of the pass: at 10, components 0 to 9 may run, and one added by a
  // hook gets number 10 and waits. The started_ test also holds back a component first enabled
  // during the pass, until RunStarts has reached it.
  updates_.Run(nextSeq_, [&](Component* c) {
    if (c->started_ && c->isActiveAndEnabled()) Guard(*c, "Update", [&] { c->Update(); });
  });
}

void Scene::RunLateUpdate() {
  // No RunStarts here: a component created during Update has its Start, and so its first
  // LateUpdate, after a later pass has begun.
  lateUpdates_.Run(nextSeq_, [&](Component* c) {
    if (c->started_ && c->isActiveAndEnabled()) Guard(*c, "LateUpdate", [&] { c->LateUpdate(); });
  });
}

void Scene::GuardFailed(Component& c, const char* what, const char* message) {
  // Gives text such as: Door.Start on "Level/Door": message.
  rt_.LogError(c.GetType().name + "." + what + " on \"" + c.gameObject().Path() + "\": " + message);
}

// ---- lookup ----

GameObject* Scene::FindByPath(const std::string& path) const {
  // Without a slash, substr takes the whole text as the root name. "Canvas/Pause/Label" splits
  // into root "Canvas" and child path "Pause/Label".
  size_t slash = path.find('/');
  std::string rootName = path.substr(0, slash);
  for (GameObject* r : roots_) {
    if (r->destroyRequested() || r->name() != rootName) continue;
    if (slash == std::string::npos) return r;
    // Roots may share a name, so a miss below one goes on to the next.
    if (GameObject* g = r->FindChild(path.substr(slash + 1))) return g;
  }
  return nullptr;
}

GameObject* Scene::Find(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) {
    GameObject* g = FindByPath(nameOrPath);
    // Activity is tested after the path is resolved, so an inactive first match gives null and the
    // search does not go on.
    return g && g->activeInHierarchy() ? g : nullptr;
  }
  for (GameObject* g : objects_)
    if (!g->destroyRequested() && g->activeInHierarchy() && g->name() == nameOrPath) return g;
  return nullptr;
}

GameObject* Scene::FindAny(const std::string& nameOrPath) const {
  if (nameOrPath.find('/') != std::string::npos) return FindByPath(nameOrPath);
  for (GameObject* g : objects_)
    if (!g->destroyRequested() && g->name() == nameOrPath) return g;
  return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
  for (GameObject* g : objects_)
    if (!g->destroyRequested() && g->activeInHierarchy() && g->tag() == tag) return g;
  return nullptr;
}

GameObject* Scene::FindWithTagAny(const std::string& tag) const {
  for (GameObject* g : objects_)
    if (!g->destroyRequested() && g->tag() == tag) return g;
  return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (GameObject* g : objects_)
    if (!g->destroyRequested() && g->activeInHierarchy() && g->tag() == tag) out.push_back(g);
  return out;
}

// ---- instantiate ----

namespace {
// Holds original-to-copy pairs for the field copy. A pointer that is not in the map comes back
// unchanged, and so does null.
class CloneMap : public FieldCopyContext {
 public:
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> comps;
  GameObject* Remap(GameObject* o) override {
    auto it = objects.find(o);
    return it == objects.end() ? o : it->second;
  }
  Component* Remap(Component* c) override {
    auto it = comps.find(c);
    return it == comps.end() ? c : it->second;
  }
};

// First pass of a copy: creates the objects and components depth first, and records each in the
// map and in pairs without copying component fields. Objects and components already marked for
// destruction are left out.
GameObject* CloneTree(Scene& scene, const GameObject& src, Transform* parent, CloneMap& map,
                      std::vector<std::pair<const Component*, Component*>>& pairs, Runtime& rt) {
  GameObject* dst = scene.CreateObject(src.name(), parent);
  dst->SetTag(src.tag());
  dst->SetLayer(src.layer());
  dst->SetActive(src.activeSelf());
  const Transform& st = src.transform();
  dst->transform().SetLocalPosition(st.localPosition());
  dst->transform().SetLocalRotation(st.localRotation());
  dst->transform().SetLocalScale(st.localScale());
  map.objects[&src] = dst;
  for (const auto& c : src.components()) {
    if (c->destroyRequested()) continue;
    const TypeInfo& ti = c->GetType();
    // A type without a factory cannot be made; it is logged and skipped, and the rest of the tree
    // is still copied.
    if (!ti.create) {
      rt.LogError("cannot copy component " + ti.name + " of \"" + src.Path() + "\"");
      continue;
    }
    Component* copy = dst->AddComponent(ti.create());
    copy->SetEnabled(c->enabled());
    map.comps[c.get()] = copy;
    pairs.emplace_back(c.get(), copy);
  }
  for (Transform* ch : st.children()) {
    if (ch->gameObject().destroyRequested()) continue;
    CloneTree(scene, ch->gameObject(), &dst->transform(), map, pairs, rt);
  }
  return dst;
}
}  // namespace

GameObject* Scene::Instantiate(GameObject& original, Transform* parent) {
  BeginBatch();
  CloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  GameObject* root = CloneTree(*this, original, parent, map, pairs, rt_);
  if (!parent) {
    // Without a parent the copy keeps the original's world placement.
    root->transform().SetPosition(original.transform().position());
    root->transform().SetRotation(original.transform().rotation());
  }
  // Fields are copied only now that the map is complete. A component on the first child may refer
  // to the last child, whose copy did not exist when the first was made.
  for (auto& pair : pairs) {
    const Component* src = pair.first;
    Component* dst = pair.second;
    src->GetType().ForEachField([&](const FieldInfo& f) { f.copy(*src, *dst, map); });
  }
  EndBatch();
  return root;
}

GameObject* Scene::Instantiate(GameObject& original, Vec3 position, float rotation, Transform* parent) {
  // The outer batch keeps the copy asleep: the inner call raises the depth from 1 to 2 and drops
  // it back to 1, so Awake runs only after the position and rotation below are set.
  BeginBatch();
  GameObject* root = Instantiate(original, parent);
  root->transform().SetPosition(position);
  root->transform().SetRotation(rotation);
  EndBatch();
  return root;
}

// ---- destroy ----

void Scene::Destroy(GameObject* go, float delay) {
  if (!go || go->destroyRequested()) return;
  if (delay > 0) {
    // The due time is absolute game time: a delay of 2.5 asked for at 12.0 falls due at 14.5.
    timedDestroys_.push_back({go, nullptr, rt_.time().time + delay});
    return;
  }
  // Marking first makes a second Destroy of this object return early, so it enters the queue once.
  MarkDestroyed(*go);
  destroyQueue_.push_back(go);
}

void Scene::Destroy(Component* c, float delay) {
  if (!c || c->destroyRequested()) return;
  if (delay > 0) {
    timedDestroys_.push_back({nullptr, c, rt_.time().time + delay});
    return;
  }
  DisableComponent(*c);
  scheduler_.StopAll(*c);
  c->destroyRequested_ = true;
  ++structureVersion_;
  // Forget instead of Untrack, because enabled_ is still set and Untrack could take the component
  // for a live one.
  Forget(*c);
  componentDestroyQueue_.push_back(c);
}

void Scene::MarkDestroyed(GameObject& go) {
  ++structureVersion_;
  // Children first see their parent going away; each object is deactivated (OnDisable) now and
  // freed at the end of the frame.
  if (go.activeInHierarchy()) {
    go.destroyRequested_ = true;
    go.activeInHierarchy_ = true;  // so that RefreshActive sees the change
    go.RefreshActive(false);
  }
  // Also reached for objects that were already inactive, so that lookups skip the whole subtree
  // from now on.
  go.destroyRequested_ = true;
  for (auto& c : go.components_) {
    c->destroyRequested_ = true;
    Forget(*c);
    scheduler_.StopAll(*c);
  }
  std::vector<Transform*> children = go.transform_.children();  // OnDisable may re-parent
  for (Transform* ch : children) MarkDestroyed(ch->gameObject());
}

// Timed requests come first because they feed the two queues handled below; then single components
// are freed, then whole objects.
void Scene::ProcessDestroyed() {
  double now = rt_.time().time;
  for (size_t i = 0; i < timedDestroys_.size();) {
    auto& td = timedDestroys_[i];
    if (td.due <= now) {
      // Both pointers are taken out before the erase, since td refers into the vector, and Destroy
      // may run an OnDisable that adds entries. A target that has gone in the meantime gives null.
      // The index stays put because the next entry moves into this slot.
      GameObject* g = td.go.get();
      Component* c = td.comp.get();
      timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
      if (g) Destroy(g);
      if (c) Destroy(c);
    } else {
      ++i;
    }
  }
  if (destroyQueue_.empty() && componentDestroyQueue_.empty()) return;

  std::vector<Component*> deadComps;
  for (Component* c : componentDestroyQueue_) {
    if (c->gameObject().destroyRequested()) continue;  // goes with its object
    deadComps.push_back(c);
  }
  componentDestroyQueue_.clear();
  if (!deadComps.empty()) ++structureVersion_;
  for (Component* c : deadComps) {
    if (c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
    TreeChanged(c->gameObject());
    auto& list = c->gameObject().components_;
    Forget(*c);
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
    startQueue_.erase(std::remove(startQueue_.begin(), startQueue_.end(), c), startQueue_.end());
    // Erasing the owning pointer deletes the component, so this comes after every raw pointer list
    // has dropped it.
    list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }), list.end());
  }

  std::vector<GameObject*> queue;
  // Swapped out because OnDestroy may destroy more objects, which then wait for the next call.
  // Objects destroyed by the component loop above are still included.
  queue.swap(destroyQueue_);
  for (GameObject* go : queue) {
    // Destroying child B and then its parent A queues B, A: B is skipped here and freed in A's
    // subtree. Destroying B after A adds nothing, since marking A has already flagged B.
    if (go->transform_.parent_ && go->transform_.parent_->gameObject().destroyRequested()) continue;  // freed with its parent
    FreeObject(go);
  }
}

void Scene::FreeObject(GameObject* go) {
  // Collect the subtree, then call OnDestroy and release everything.
  std::vector<GameObject*> tree{go};
  for (size_t i = 0; i < tree.size(); ++i)
    for (Transform* ch : tree[i]->transform_.children()) tree.push_back(&ch->gameObject());
  // All OnDestroy calls come before anything is released, so a callback can still reach the other
  // objects of the subtree.
  for (GameObject* g : tree)
    for (auto& c : g->components_)
      if (c->awoken_) Guard(*c, "OnDestroy", [&] { c->OnDestroy(); });
  for (GameObject* g : tree)
    for (auto& c : g->components_) Forget(*c);
  // Must precede the detach: the stamp has to reach the root of the tree that loses this branch.
  TreeChanged(*go);
  go->transform_.DetachFromParent();
  RootRemoved(go);
  // The flag lets each list below be filtered in one sweep, without searching the subtree for
  // every entry.
  for (GameObject* g : tree) g->freeing_ = true;
  ++structureVersion_;
  auto dead = [](const GameObject* g) { return g->freeing_; };
  components_.erase(std::remove_if(components_.begin(), components_.end(),
                                   [&](Component* c) { return dead(&c->gameObject()); }),
                    components_.end());
  startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(),
                                   [&](Component* c) { return dead(&c->gameObject()); }),
                    startQueue_.end());
  batchPending_.erase(std::remove_if(batchPending_.begin(), batchPending_.end(), dead), batchPending_.end());
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), dead), objects_.end());
  // Components go before their objects so that their destructors may still look at the object.
  for (GameObject* g : tree) g->components_.clear();
  // Deletes the objects themselves, after the raw lists have let go of them.
  owned_.erase(std::remove_if(owned_.begin(), owned_.end(), [&](auto& p) { return dead(p.get()); }), owned_.end());
}

// Runs once; the destructor's call does nothing if the scene was already unloaded. All roots are
// marked before the first is freed, so the OnDisable calls this causes precede the OnDestroy calls
// below. The loops walk copies because FreeObject edits roots_.
void Scene::UnloadAll() {
  if (unloading_) return;
  unloading_ = true;
  for (GameObject* r : std::vector<GameObject*>(roots_)) {
    if (!r->destroyRequested()) MarkDestroyed(*r);
  }
  for (GameObject* r : std::vector<GameObject*>(roots_)) FreeObject(r);
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  timedDestroys_.clear();
  // Systems go after the objects, so that components can still use them in OnDestroy and in their
  // destructors.
  systems_.clear();
  systemIndex_.clear();
  owned_.clear();
  objects_.clear();
  components_.clear();
  fixedUpdates_.Clear();
  updates_.Clear();
  lateUpdates_.Clear();
}

void Scene::SortSystems() {
  // Stable, so systems with equal order() stay in the order they were added.
  std::stable_sort(systems_.begin(), systems_.end(), [](auto& a, auto& b) { return a->order() < b->order(); });
}

}  // namespace nr
