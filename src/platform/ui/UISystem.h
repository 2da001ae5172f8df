#pragma once
// The UI of one scene: layout, pointer events, keyboard and gamepad navigation, and drawing.
//
// Pointer events. Each touch (the mouse is touch 0; positions in canvas pixels) is cast against
// the raycast-target graphics of the active canvases, top-most first: the canvas drawn last, and
// within a canvas the graphic drawn last (later siblings above earlier ones, children above their
// parents). The graphic hit may hide whatever lies under it. Events go to the first object from the
// graphic hit up through its parents that has a component handling them: named operations taking
// the pointer position (Vec2), "OnPointerDown", "OnPointerUp", "OnPointerClick" (released over the
// object it was pressed on), "OnPointerEnter", "OnPointerExit", "OnBeginDrag" (once the touch has
// moved dragThreshold pixels), "OnDrag", "OnEndDrag", "OnDrop". Only enabled components of active
// objects receive them. Any component can handle them by registering such operations. Touches are
// handled at the start of each frame, before the fixed steps and Update. A press selects the widget
// pressed (a press on nothing clears the selection, which ends an edit); a drag taken over by
// another object than the one pressed releases the press, so no click follows.
//
// Navigation. The direction keys "Up", "Down", "Left", "Right" (the gamepad's d-pad arrives as the
// same keys) move the selection to the nearest interactable widget in that direction, the first
// press selecting the top-left one; "Return" submits the selected widget (clicks a button), and so
// does "Space" in scenes without an object tagged "Player" (a pad's A arrives as Space). Because
// "Return" also throws a shuriken in a level, navigation acts only while the game is paused (time
// scale 0) or in scenes without an object tagged "Player" (the menus). "Escape" is left to the game.
// While a drop-down list is open, navigation stays inside it. An input field being edited takes
// typed text from the UITextInput service and "Backspace"; "Return" ends the edit anywhere.
//
// Drawing. After the world, the active canvases in ascending sortingOrder, each tree in hierarchy
// order, inactive objects skipped. Layout runs after loading, at the start of each frame and before
// drawing.
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/SceneSystem.h"
#include "platform/render/ScreenOverlay.h"

namespace nr {

class Canvas;
class Font;
class GameObject;
class Graphic;
class Input;
class RectTransform;
class Scene;
class Selectable;
class Transform;

namespace ui_event {
inline constexpr const char* kPointerDown = "OnPointerDown";
inline constexpr const char* kPointerUp = "OnPointerUp";
inline constexpr const char* kPointerClick = "OnPointerClick";
inline constexpr const char* kPointerEnter = "OnPointerEnter";
inline constexpr const char* kPointerExit = "OnPointerExit";
inline constexpr const char* kBeginDrag = "OnBeginDrag";
inline constexpr const char* kDrag = "OnDrag";
inline constexpr const char* kEndDrag = "OnEndDrag";
inline constexpr const char* kDrop = "OnDrop";
}  // namespace ui_event

class UISystem : public SceneSystem, public ScreenOverlay {
 public:
  explicit UISystem(Scene& scene) : scene_(scene) {}
  ~UISystem() override;

  // The scene's UI system, or null.
  static UISystem* Of(const Scene& scene);

  void AfterLoad() override;
  void BeforeFrame() override;
  void DrawOverlay(DrawList& out) override;
  int order() const override { return 50; }

  // Lays out every canvas of the scene now.
  void Layout();
  // The object whose graphic is top-most under a point in canvas pixels, or null.
  GameObject* RaycastObject(Vec2 screenPoint);

  Selectable* selected() const;
  void SetSelected(Selectable* s);
  // While set, navigation only reaches widgets under this object (an open drop-down list).
  void SetModalRoot(GameObject* root);
  GameObject* modalRoot() const;
  // Whether navigation keys act now (paused, or no object tagged "Player").
  bool NavigationActive() const;

  float dragThreshold = 10;  // canvas pixels a touch moves before a drag begins

 private:
  struct Pointer {
    int id = 0;
    bool seen = false, done = false;
    Ref<GameObject> press, drag, enter;
    bool dragging = false, eligibleForClick = false;
    Vec2 pressPosition, position;
  };
  struct WalkItem {
    Transform* t;
    float alpha;
    bool blocks;
  };
  // The canvases' trees flattened in walk order (parents first), rebuilt when the hierarchy changes.
  struct DrivenBy {
    Vec2 resolution{-1, -1};
    float match = -1;
  };
  static_assert(sizeof(DrivenBy) == 3 * sizeof(float), "compared as plain bytes, no padding");
  struct LayoutEntry {
    GameObject* go = nullptr;
    int parent = -1;      // index of the parent's entry, -1 for a canvas root
    uint32_t end = 0;     // one past the last entry of its subtree
    uint32_t rects = 0;   // the object's rect transforms: layoutRects_[rects, rects + rectCount)
    uint32_t rectCount = 0;
    uint32_t selectables = 0;  // and its selectables: layoutSelectables_[selectables, + selectableCount)
    uint32_t selectableCount = 0;
    uint32_t selectablesBelow = 0;  // entries with selectables in its subtree, its own included
    RectTransform* own = nullptr;   // the one its children are laid out in, or null
    const Canvas* driving = nullptr;  // the root canvas that drives own (a tree's root only), or null
    DrivenBy drivenBy;                // and the canvas's fields at the last layout
    Rect rect;                      // own's rectangle as of this pass
    bool rectKnown = false;         // rect has been computed since the list was built
    bool rectChanged = true;        // this pass gave rect other bits than the one before (or none was known)
  };
  // The counts of writes of layout fields and of the rect transforms' transforms.
  struct Writes {
    uint64_t fields, transforms;
    bool operator==(const Writes&) const = default;
  };
  // The scene-root object above each canvas of layoutCanvases_ and its tree's version then.
  struct LayoutTree {
    const GameObject* root;
    uint64_t version;
  };
  struct BuildItem {
    Transform* t;
    int parent;
  };
  void BuildLayout();
  bool LayoutStale() const;
  bool SortingOrdersKept() const;
  bool Steady(const LayoutEntry& e) const;
  bool SteadyWhenQuiet(const LayoutEntry& e) const;
  bool LayOut(LayoutEntry& e);
  static Writes WritesNow();

  template <class Visit>
  void Walk(Canvas& canvas, bool includeInactive, Visit&& visit);
  void CollectCanvases(bool activeOnly);
  void CollectTargets();
  GameObject* HitObject(Vec2 p) const;

  void ProcessPointers(const Input& in);
  void Press(Pointer& p, Vec2 pos);
  void Move(Pointer& p, Vec2 pos);
  void Release(Pointer& p, Vec2 pos, bool released);
  void UpdateEnter(Pointer& p, GameObject* hit, Vec2 pos);

  void ProcessKeys(const Input& in);
  void CollectCandidates();
  Selectable* FirstCandidate() const;
  Selectable* NextInDirection(Selectable& from, Vec2 dir) const;

  bool Deliver(GameObject* go, const char* event, Vec2 pos);
  GameObject* FindHandler(GameObject* from, const char* event) const;
  Font* DefaultFont();

  Scene& scene_;
  std::vector<Canvas*> canvases_;
  std::vector<WalkItem> stack_;
  std::vector<LayoutEntry> layout_;
  std::vector<RectTransform*> layoutRects_;
  std::vector<Selectable*> layoutSelectables_;
  std::vector<Canvas*> layoutCanvases_;  // the canvases layout_ was built from
  std::vector<LayoutTree> layoutTrees_;
  std::vector<BuildItem> buildStack_;
  uint64_t layoutStructure_ = ~uint64_t{0};  // the scene's structure when the canvases were last looked at
  std::vector<int> layoutOrders_;            // and the sortingOrder of each of layoutCanvases_ then
  bool quietReady_ = false;  // the last pass left every rectangle's record as it found it laid out
  Writes writesAfterPass_{};
  std::vector<Graphic*> targets_;
  std::vector<Pointer> pointers_;
  struct Candidate {
    Selectable* s;
    Vec2 centre;
  };
  std::vector<Candidate> candidates_;
  Ref<Selectable> selected_;
  Ref<GameObject> modalRoot_;
  std::string typed_;
  Font* defaultFont_ = nullptr;
  bool defaultFontResolved_ = false;
};

}  // namespace nr
