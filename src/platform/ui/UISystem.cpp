#include "platform/ui/UISystem.h"

#include <algorithm>
#include <cstring>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/TransformHearing.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Font.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UITextInput.h"

namespace nr {

namespace {
bool IsAncestorOrSelf(const GameObject* ancestor, const GameObject* go) {
  for (const Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
    if (&t->gameObject() == ancestor) return true;
  return false;
}

const GameObject& SceneRoot(const Component& c) {
  const Transform* t = &c.transform();
  while (t->parent()) t = t->parent();
  return t->gameObject();
}

Vec2 Centre(Selectable& s) {
  Vec2 c[4];
  s.rectTransform().GetWorldCorners(c);
  return (c[0] + c[2]) * 0.5f;
}
}  // namespace

UISystem::~UISystem() = default;

UISystem* UISystem::Of(const Scene& scene) { return scene.GetSystem<UISystem>(); }

Selectable* UISystem::selected() const { return selected_.get(); }
GameObject* UISystem::modalRoot() const { return modalRoot_.get(); }
void UISystem::SetModalRoot(GameObject* root) { modalRoot_ = root; }

void UISystem::SetSelected(Selectable* s) {
  Selectable* old = selected_.get();
  if (old == s) return;
  selected_ = s;
  if (old) scene_.Guard(*old, "OnDeselect", [&] { old->OnDeselect(); });
  if (s && selected_.get() == s) scene_.Guard(*s, "OnSelect", [&] { s->OnSelect(); });
}

bool UISystem::NavigationActive() const {
  return scene_.runtime().time().timeScale == 0 || !scene_.FindWithTag("Player");
}

Font* UISystem::DefaultFont() {
  if (defaultFontResolved_) return defaultFont_;
  defaultFontResolved_ = true;
  try {
    defaultFont_ = scene_.runtime().resources().Get<Font>(FontLibrary::kDefaultFont);
  } catch (const ContentError& e) {
    scene_.runtime().LogError(e.what());
  }
  return defaultFont_;
}

// ---- walking the canvases ----

void UISystem::CollectCanvases(bool activeOnly) {
  canvases_.clear();
  for (Canvas* c : Canvas::All()) {
    if (&c->scene() != &scene_ || c->destroyRequested() || c->gameObject().destroyRequested()) continue;
    if (activeOnly && !c->isActiveAndEnabled()) continue;
    if (!c->isRootCanvas()) continue;
    canvases_.push_back(c);
  }
  std::sort(canvases_.begin(), canvases_.end(), [](const Canvas* a, const Canvas* b) {
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    return a->creationIndex() < b->creationIndex();
  });
}

template <class Visit>
void UISystem::Walk(Canvas& canvas, bool includeInactive, Visit&& visit) {
  stack_.clear();
  stack_.push_back({&canvas.transform(), 1.0f, true});
  while (!stack_.empty()) {
    const WalkItem item = stack_.back();
    stack_.pop_back();
    GameObject& go = item.t->gameObject();
    if (go.destroyRequested() || (!includeInactive && !go.activeInHierarchy())) continue;
    float alpha = item.alpha;
    bool blocks = item.blocks;
    if (const auto* g = go.GetComponent<CanvasGroup>(); g && g->enabled()) {
      alpha = (g->ignoreParentGroups ? 1.0f : alpha) * math::Clamp01(g->alpha);
      blocks = (g->ignoreParentGroups || blocks) && g->blocksRaycasts;
    }
    visit(go, alpha, blocks);
    const auto& children = item.t->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) stack_.push_back({*it, alpha, blocks});
  }
}

// One pass from each root canvas down, inactive objects included: every rectangle is laid out in its
// parent's, which the pass has just laid out, so nothing walks back up the tree. The trees are
// flattened once and again only after the structure of a tree holding a canvas changes (not for
// changes elsewhere in the scene, such as the hero stepping onto a platform).
void UISystem::BuildLayout() {
  layout_.clear();
  layoutRects_.clear();
  layoutSelectables_.clear();
  layoutCanvases_ = canvases_;
  layoutTrees_.clear();
  quietReady_ = false;
  for (const Canvas* c : canvases_) {
    const GameObject& root = SceneRoot(*c);
    layoutTrees_.push_back({&root, Scene::TreeVersion(root)});
  }
  for (Canvas* c : canvases_) {
    buildStack_.clear();
    buildStack_.push_back({&c->transform(), -1});
    while (!buildStack_.empty()) {
      const BuildItem item = buildStack_.back();
      buildStack_.pop_back();
      GameObject& go = item.t->gameObject();
      if (go.destroyRequested()) continue;
      LayoutEntry e{};
      e.go = &go;
      e.parent = item.parent;
      e.rects = static_cast<uint32_t>(layoutRects_.size());
      e.selectables = static_cast<uint32_t>(layoutSelectables_.size());
      e.rectChanged = true;
      for (const auto& comp : go.components()) {
        if (auto* rt = GameObject::As<RectTransform>(comp.get())) {
          layoutRects_.push_back(rt);
          ++e.rectCount;
          if (!e.own && !rt->destroyRequested()) e.own = rt;
          // Its moves make the next pass look (see Layout).
          TransformHearing::Count(go.transform());
        }
        if (auto* sel = GameObject::As<Selectable>(comp.get())) {
          layoutSelectables_.push_back(sel);
          ++e.selectableCount;
        }
      }
      // Only the root of a tree can be a root canvas: everything under it has a canvas above. Which
      // canvas drives it changes only with the tree's structure, which builds the list again.
      if (e.parent < 0 && e.own) e.driving = e.own->drivingCanvas();
      const int index = static_cast<int>(layout_.size());
      layout_.push_back(e);
      const auto& children = item.t->children();
      for (auto it = children.rbegin(); it != children.rend(); ++it) buildStack_.push_back({*it, index});
    }
  }
  // Parents come before their children, so one pass from the back sums each subtree.
  for (size_t i = layout_.size(); i-- > 0;) {
    LayoutEntry& e = layout_[i];
    e.end = std::max(e.end, static_cast<uint32_t>(i + 1));
    e.selectablesBelow += e.selectableCount > 0 ? 1 : 0;
    if (e.parent < 0) continue;
    LayoutEntry& p = layout_[static_cast<size_t>(e.parent)];
    p.end = std::max(p.end, e.end);
    p.selectablesBelow += e.selectablesBelow;
  }
}

// Whether the root canvases' sortingOrder fields (which code may write) are as the layout found them.
// Only asked while the structure is the same, so that every canvas it knows is still there.
bool UISystem::SortingOrdersKept() const {
  for (size_t i = 0; i < layoutCanvases_.size(); ++i)
    if (layoutCanvases_[i]->sortingOrder != layoutOrders_[i]) return false;
  return true;
}

bool UISystem::LayoutStale() const {
  if (layoutCanvases_ != canvases_) return true;
  for (size_t i = 0; i < canvases_.size(); ++i) {
    const GameObject& root = SceneRoot(*canvases_[i]);
    if (&root != layoutTrees_[i].root || Scene::TreeVersion(root) != layoutTrees_[i].version) return true;
  }
  return false;
}

namespace {
bool SameBits(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

UISystem::Writes UISystem::WritesNow() { return {LayoutFieldWrites::count, TransformHearing::countedWrites()}; }

// Whether laying out the entry would leave everything as it is: its parent's rectangle came out of
// this pass as it was, its own is known, no selectable on it takes OnLayout, and each of its rect
// transforms still holds the layout the pass recorded on it (RectTransform::StillLaidOut).
bool UISystem::Steady(const LayoutEntry& e) const {
  if (e.parent < 0 || !e.rectKnown || layout_[static_cast<size_t>(e.parent)].rectChanged) return false;
  if (e.selectableCount > 0 && e.go->activeInHierarchy()) return false;
  for (uint32_t i = e.rects; i < e.rects + e.rectCount; ++i)
    if (!layoutRects_[i]->StillLaidOut()) return false;
  return true;
}

// In a pass after no writes, whether the entry would come out as it is: its parent's rectangle
// came out of the pass as it was, or it is the root of its tree and has no rectangle, or a canvas
// drives it from the same fields as before (at the root of the scene, where nothing above moves it).
bool UISystem::SteadyWhenQuiet(const LayoutEntry& e) const {
  if (e.parent >= 0) return !layout_[static_cast<size_t>(e.parent)].rectChanged;
  if (e.rectCount == 0) return true;
  const Canvas* c = e.driving;
  if (!c || e.rectCount != 1 || e.go->transform().parent()) return false;
  const DrivenBy now{c->referenceResolution, c->matchWidthOrHeight};
  return std::memcmp(&now, &e.drivenBy, sizeof now) == 0;
}

// Lays out one entry: each rectangle that is dirty (RectTransform::LaidOutIn: its fields or its
// placement changed, or its parent's rectangle did; a clean one would come out the same), then the
// selectables' OnLayout. Returns false when it may have written what the pass had already recorded
// as laid out elsewhere (OnLayout can write anything; a second rect transform moves the first's
// transform), so that the pass cannot count on its records after it.
bool UISystem::LayOut(LayoutEntry& e) {
  const Rect parent = e.parent >= 0 ? layout_[static_cast<size_t>(e.parent)].rect : Rect{};
  const Canvas* driving = e.driving;
  bool kept = true;
  const Writes before = WritesNow();
  for (uint32_t i = e.rects; i < e.rects + e.rectCount; ++i) {
    RectTransform* rt = layoutRects_[i];
    if (!driving && rt->LaidOutIn(parent)) {
      rt->MarkLaidOut();
      continue;
    }
    rt->SyncIn(parent, driving);
    if (!driving) rt->MarkLaidOut();
  }
  if (e.rectCount > 1 && WritesNow() != before) kept = false;
  if (e.go->activeInHierarchy())
    for (uint32_t i = e.selectables; i < e.selectables + e.selectableCount; ++i)
      if (Selectable* s = layoutSelectables_[i]; s->awoken() && !s->destroyRequested()) {
        const Writes ahead = WritesNow();
        scene_.Guard(*s, "OnLayout", [&] { s->OnLayout(); });
        if (WritesNow() != ahead) kept = false;
      }
  // After OnLayout, which may resize the object (a slider's fill). Computed even when nothing here
  // was laid out again: a layout outside the pass (a corner query after a resize) leaves the
  // rectangle laid out but this record of it behind.
  if (driving) e.drivenBy = {driving->referenceResolution, driving->matchWidthOrHeight};
  const Rect rect = e.own ? e.own->RectIn(parent, driving) : Rect{};
  e.rectChanged = !e.rectKnown || !SameBits(rect, e.rect);
  e.rect = rect;
  e.rectKnown = true;
  return kept;
}

// Objects made during the pass are laid out when they wake; the list catches up at the next pass.
// Inactive rectangles are laid out too, since code may resize or move them while they are hidden.
//
// Most passes find nothing to do, and find it out without looking at each rectangle: the layout
// fields count their writes (LayoutField.h) and so do the transforms of the rect transforms
// (TransformHearing::Count). When a pass ended with every rectangle as it left it (laid out, no
// record of it spoilt) and nothing was written since, a rectangle is laid out again only when its
// parent's rectangle changes; the pass then visits just the root canvases and the way down to the
// selectables of active objects (their OnLayout runs at every pass) and leaps over the rest. After
// writes it looks at every rectangle's record (Steady), which the writes it cannot see (layouts
// outside the pass, for one) spoil.
void UISystem::Layout() {
  // The root canvases and their trees can only have changed with the scene's structure (objects
  // and components joining or leaving it, destroyed or re-parented), or their drawing order.
  if (scene_.structureVersion() != layoutStructure_ || !SortingOrdersKept()) {
    CollectCanvases(false);
    if (LayoutStale()) BuildLayout();
    layoutStructure_ = scene_.structureVersion();
    layoutOrders_.clear();
    for (const Canvas* c : layoutCanvases_) layoutOrders_.push_back(c->sortingOrder);
  }
  bool quiet = quietReady_ && WritesNow() == writesAfterPass_;
  bool kept = true;
  for (size_t i = 0; i < layout_.size();) {
    LayoutEntry& e = layout_[i];
    if (e.go->destroyRequested()) {  // and so is everything under it
      e.rectChanged = true;
      ++i;
      continue;
    }
    if (quiet && SteadyWhenQuiet(e)) {
      // Nothing below takes OnLayout: an inactive object's subtree is inactive too.
      if (e.selectablesBelow == 0 || !e.go->activeInHierarchy()) {
        i = e.end;
        continue;
      }
      if (e.selectableCount == 0) {
        e.rectChanged = false;
        ++i;
        continue;
      }
    } else if (!quiet && Steady(e)) {
      e.rectChanged = false;
      ++i;
      continue;
    }
    if (!LayOut(e)) kept = quiet = false;
    ++i;
  }
  quietReady_ = kept;
  writesAfterPass_ = WritesNow();
}

void UISystem::AfterLoad() { Layout(); }

void UISystem::DrawOverlay(DrawList& out) {
  Layout();
  UIDrawContext ctx;
  ctx.defaultFont = DefaultFont();
  CollectCanvases(true);
  Selectable* sel = selected_.get();
  for (Canvas* c : canvases_) {
    Walk(*c, false, [&](GameObject& go, float alpha, bool) {
      ctx.alpha = alpha;
      const auto& comps = go.components();
      for (size_t i = 0; i < comps.size(); ++i)
        if (auto* s = GameObject::As<Selectable>(comps[i].get()); s && s->awoken()) s->UpdateTransition(s == sel);
      for (size_t i = 0; i < comps.size(); ++i) {
        auto* g = GameObject::As<Graphic>(comps[i].get());
        if (!g || !g->enabled() || g->destroyRequested()) continue;
        scene_.Guard(*g, "Draw", [&] { g->Populate(out, ctx); });
      }
    });
  }
}

void UISystem::CollectTargets() {
  targets_.clear();
  CollectCanvases(true);
  for (Canvas* c : canvases_) {
    Walk(*c, false, [&](GameObject& go, float, bool blocks) {
      if (!blocks) return;
      for (const auto& comp : go.components())
        if (auto* g = GameObject::As<Graphic>(comp.get()); g && g->raycastTarget) targets_.push_back(g);
    });
  }
}

GameObject* UISystem::HitObject(Vec2 p) const {
  for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
    Graphic* g = *it;
    if (g->destroyRequested() || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
    if (g->Raycast(p)) return &g->gameObject();
  }
  return nullptr;
}

GameObject* UISystem::RaycastObject(Vec2 screenPoint) {
  Layout();
  CollectTargets();
  return HitObject(screenPoint);
}

// ---- event delivery ----

bool UISystem::Deliver(GameObject* go, const char* event, Vec2 pos) {
  if (!go || go->destroyRequested() || !go->activeInHierarchy()) return false;
  bool any = false;
  const Value position = pos;
  // Index loop: a handler may add components to its object.
  for (size_t i = 0; i < go->components().size(); ++i) {
    Component* c = go->components()[i].get();
    if (c->destroyRequested() || !c->enabled()) continue;
    const MethodInfo* m = c->GetType().FindMethod(event);
    if (!m) continue;
    Value arg;
    if (!ConvertValue(position, m->arg, arg)) {
      scene_.runtime().LogError(std::string(event) + " on \"" + go->Path() + "\": " + c->GetType().name + " takes " +
                                ArgKindName(m->arg) + ", not the pointer position");
      continue;
    }
    any = true;
    scene_.Guard(*c, event, [&] { m->invoke(*c, arg); });
    if (!go->activeInHierarchy()) break;
  }
  return any;
}

GameObject* UISystem::FindHandler(GameObject* from, const char* event) const {
  for (Transform* t = from ? &from->transform() : nullptr; t; t = t->parent()) {
    GameObject& go = t->gameObject();
    if (go.destroyRequested() || !go.activeInHierarchy()) continue;
    for (const auto& c : go.components())
      if (!c->destroyRequested() && c->enabled() && c->GetType().FindMethod(event)) return &go;
  }
  return nullptr;
}

// ---- pointers ----

void UISystem::UpdateEnter(Pointer& p, GameObject* hit, Vec2 pos) {
  GameObject* old = p.enter.get();
  if (old == hit) return;
  p.enter = hit;
  // The nearest object both chains share keeps its pointer.
  GameObject* common = nullptr;
  for (Transform* t = old ? &old->transform() : nullptr; t && !common; t = t->parent())
    if (IsAncestorOrSelf(&t->gameObject(), hit)) common = &t->gameObject();
  for (Transform* t = old ? &old->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
    Deliver(&t->gameObject(), ui_event::kPointerExit, pos);
  for (Transform* t = hit ? &hit->transform() : nullptr; t && &t->gameObject() != common; t = t->parent())
    Deliver(&t->gameObject(), ui_event::kPointerEnter, pos);
}

void UISystem::Press(Pointer& p, Vec2 pos) {
  p.position = p.pressPosition = pos;
  p.dragging = false;
  p.eligibleForClick = true;
  GameObject* hit = HitObject(pos);
  UpdateEnter(p, hit, pos);
  GameObject* press = FindHandler(hit, ui_event::kPointerDown);
  if (press) Deliver(press, ui_event::kPointerDown, pos);
  else press = FindHandler(hit, ui_event::kPointerClick);
  p.press = press;
  p.drag = FindHandler(hit, ui_event::kDrag);
  auto* s = press ? press->GetComponent<Selectable>() : nullptr;
  SetSelected(s && s->IsInteractable() ? s : nullptr);
}

void UISystem::Move(Pointer& p, Vec2 pos) {
  p.position = pos;
  UpdateEnter(p, HitObject(pos), pos);
  GameObject* drag = p.drag.get();
  if (!drag) return;
  if (!p.dragging) {
    if ((pos - p.pressPosition).SqrLength() < dragThreshold * dragThreshold) return;
    p.dragging = true;
    Deliver(drag, ui_event::kBeginDrag, pos);
    if (GameObject* press = p.press.get(); press && press != drag) {
      Deliver(press, ui_event::kPointerUp, pos);
      p.press = nullptr;
      p.eligibleForClick = false;
    }
  }
  Deliver(drag, ui_event::kDrag, pos);
}

void UISystem::Release(Pointer& p, Vec2 pos, bool released) {
  p.position = pos;
  GameObject* hit = released ? HitObject(pos) : nullptr;
  if (GameObject* press = p.press.get()) {
    Deliver(press, ui_event::kPointerUp, pos);
    if (released && p.eligibleForClick && FindHandler(hit, ui_event::kPointerClick) == press)
      Deliver(press, ui_event::kPointerClick, pos);
  }
  if (p.dragging) {
    if (GameObject* drop = FindHandler(hit, ui_event::kDrop)) Deliver(drop, ui_event::kDrop, pos);
    if (GameObject* drag = p.drag.get()) Deliver(drag, ui_event::kEndDrag, pos);
  }
  p.press = p.drag = nullptr;
  p.dragging = false;
  UpdateEnter(p, nullptr, pos);
  p.done = true;
}

void UISystem::ProcessPointers(const Input& in) {
  if (in.touchCount() == 0 && pointers_.empty()) return;
  CollectTargets();
  for (Pointer& p : pointers_) p.seen = false;
  for (const Touch& t : in.touches()) {
    auto it = std::find_if(pointers_.begin(), pointers_.end(),
                           [&](const Pointer& p) { return p.id == t.fingerId && !p.done; });
    bool fresh = it == pointers_.end();
    if (!fresh && t.phase == TouchPhase::Began) {
      Release(*it, t.position, false);  // a finger that starts again without having ended
      fresh = true;
    }
    if (fresh) {
      pointers_.push_back(Pointer{});
      it = std::prev(pointers_.end());
      it->id = t.fingerId;
      Press(*it, t.position);
    } else if (t.position != it->position) {
      Move(*it, t.position);
    }
    it->seen = true;
    if (t.phase == TouchPhase::Ended) Release(*it, t.position, true);
    else if (t.phase == TouchPhase::Canceled) Release(*it, t.position, false);
  }
  for (Pointer& p : pointers_)
    if (!p.seen && !p.done) Release(p, p.position, false);
  pointers_.erase(std::remove_if(pointers_.begin(), pointers_.end(), [](const Pointer& p) { return p.done; }),
                  pointers_.end());
}

// ---- keyboard and gamepad ----

void UISystem::CollectCandidates() {
  candidates_.clear();
  GameObject* modal = modalRoot_.get();
  if (modal && !modal->activeInHierarchy()) modal = nullptr;
  for (Selectable* s : Selectable::All()) {
    if (&s->scene() != &scene_ || !s->awoken() || s->destroyRequested() || !s->IsInteractable()) continue;
    if (modal && !IsAncestorOrSelf(modal, &s->gameObject())) continue;
    Canvas* root = Canvas::RootOf(s->gameObject());
    if (!root || !root->isActiveAndEnabled()) continue;
    candidates_.push_back({s, Centre(*s)});
  }
}

Selectable* UISystem::FirstCandidate() const {
  const Candidate* best = nullptr;
  for (const Candidate& c : candidates_) {
    // Top-most first (within a pixel), then left-most.
    const bool higher = best && c.centre.y > best->centre.y + 1;
    const bool level = best && std::fabs(c.centre.y - best->centre.y) <= 1;
    if (!best || higher || (level && c.centre.x < best->centre.x)) best = &c;
  }
  return best ? best->s : nullptr;
}

Selectable* UISystem::NextInDirection(Selectable& from, Vec2 dir) const {
  Vec2 origin{};
  bool found = false;
  for (const Candidate& c : candidates_)
    if (c.s == &from) {
      origin = c.centre;
      found = true;
    }
  if (!found) return nullptr;
  Selectable* best = nullptr;
  float bestScore = 0;
  for (const Candidate& c : candidates_) {
    if (c.s == &from) continue;
    const Vec2 offset = c.centre - origin;
    const float along = Vec2::Dot(dir, offset);
    if (along <= 0.01f) continue;
    // Nearer and straighter wins: the projection over the squared distance.
    const float score = along / offset.SqrLength();
    if (score > bestScore) {
      bestScore = score;
      best = c.s;
    }
  }
  return best;
}

void UISystem::ProcessKeys(const Input& in) {
  Selectable* sel = selected_.get();
  auto* editing = sel ? GameObject::As<InputField>(sel) : nullptr;
  if (editing && !editing->isFocused()) editing = nullptr;
  UITextInput* typing = scene_.runtime().GetService<UITextInput>();
  if (typing) {
    typing->SetWanted(editing != nullptr);
    typing->Take(typed_);
    if (editing && !typed_.empty()) editing->InsertText(typed_);
  }
  if (!in.anyKeyDown()) return;  // every key below is one going down
  if (editing && in.GetKeyDown("Backspace")) editing->Backspace();
  if (editing && in.GetKeyDown("Return")) {
    editing->DeactivateInputField();
    return;
  }

  struct Key {
    const char* name;
    NavDirection dir;
    Vec2 v;
  };
  static constexpr Key kKeys[] = {{"Up", NavDirection::Up, {0, 1}},
                                  {"Down", NavDirection::Down, {0, -1}},
                                  {"Left", NavDirection::Left, {-1, 0}},
                                  {"Right", NavDirection::Right, {1, 0}}};
  const Key* pressed = nullptr;
  for (const Key& k : kKeys)
    if (in.GetKeyDown(k.name)) pressed = &k;
  // In scenes without a hero Space submits too (a game pad's A arrives as Space).
  const bool submit = in.GetKeyDown("Return") || (in.GetKeyDown("Space") && !scene_.FindWithTag("Player"));
  if (!pressed && !submit) return;
  if (!NavigationActive()) return;

  CollectCandidates();
  if (candidates_.empty()) return;
  Selectable* current = selected_.get();
  auto isCandidate = [&](const Candidate& c) { return c.s == current; };
  if (current && std::none_of(candidates_.begin(), candidates_.end(), isCandidate)) current = nullptr;
  if (submit) {
    if (current) scene_.Guard(*current, "OnSubmit", [&] { current->OnSubmit(); });
    return;
  }
  if (!current) {
    SetSelected(FirstCandidate());
    return;
  }
  bool used = false;
  scene_.Guard(*current, "OnMove", [&] { used = current->OnMove(pressed->dir); });
  if (used) return;
  if (Selectable* next = NextInDirection(*current, pressed->v)) SetSelected(next);
}

void UISystem::BeforeFrame() {
  Layout();
  if (Selectable* s = selected_.get(); s && !s->isActiveAndEnabled()) SetSelected(nullptr);
  if (const Input* in = scene_.runtime().GetService<Input>()) {
    ProcessPointers(*in);
    ProcessKeys(*in);
  }
}

}  // namespace nr
