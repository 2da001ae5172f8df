/*
 * Keeps a clamped index into a list of texts and builds the rows for picking another one. Click
 * toggles between Show and Hide, and a row reports back through Choose, which sets the value and
 * then closes the list. Show creates the blocker and list objects anew and Hide discards them, so
 * changed options or colours appear at the next opening. OnLayout catches values and options that
 * were written directly.
 */
#include "platform/ui/Dropdown.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DropdownBlocker.h"
#include "platform/ui/DropdownItem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

namespace nr {

namespace {
constexpr float kLabelPadding = 10;

RectTransform& AddRect(GameObject& go, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 position, Vec2 size) {
  auto* rt = go.GetComponent<RectTransform>();
  if (!rt) rt = go.AddComponent<RectTransform>();
  rt->anchorMin = anchorMin;
  rt->anchorMax = anchorMax;
  rt->pivot = pivot;
  rt->anchoredPosition = position;
  rt->sizeDelta = size;
  return *rt;
}

// Empties the reference before touching the object, and leaves an object alone if its destruction
// was already requested. Deactivating it takes it out of use whenever the destruction itself
// happens.
void Discard(Scene& scene, Ref<GameObject>& ref) {
  GameObject* go = ref.get();
  ref = nullptr;
  if (!go || go->destroyRequested()) return;
  go->SetActive(false);
  scene.Destroy(go);
}
}  // namespace

int Dropdown::Clamped(int v) const {
  // Without options the upper bound would be -1, below the lower one, which std::clamp does not
  // allow. With three options, 7 becomes 2 and -1 becomes 0.
  if (options.empty()) return 0;
  return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValueWithoutNotify(int v) {
  value_ = Clamped(v);
  RefreshCaption();
}

void Dropdown::SetValue(int v) {
  const int next = Clamped(v);
  // Compares after clamping, so asking for 9 while the last of three options is chosen notifies
  // nobody.
  if (next == value_) return;
  SetValueWithoutNotify(next);
  onValueChanged.Invoke(*this, "onValueChanged", value_);
}

void Dropdown::RefreshCaption() {
  // Callers clamp value_ first, because it indexes the options directly below. The two copies
  // record what the caption was made from, for the comparison in OnLayout.
  shownValue_ = value_;
  shownOptions_ = options;
  if (Text* t = captionText.get()) {
    const std::string& want = options.empty() ? std::string() : options[static_cast<size_t>(value_)];
    if (t->text != want) t->text = want;
  }
}

void Dropdown::Awake() {
  Selectable::Awake();
  value_ = Clamped(value_);
  RefreshCaption();
}

void Dropdown::OnLayout() {
  value_ = Clamped(value_);
  // Only a change of value or options rewrites the caption, so code may restyle or retitle it.
  if (value_ != shownValue_ || options != shownOptions_) RefreshCaption();
}

void Dropdown::Click() {
  if (!IsInteractable()) return;
  if (isExpanded()) Hide();
  else Show();
}

void Dropdown::OnPointerClick(Vec2) { Click(); }

void Dropdown::Choose(int index) {
  SetValue(index);
  Hide();
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable() || options.empty()) return;
  Scene& s = scene();
  Canvas* canvas = Canvas::RootOf(gameObject());
  Transform& layer = canvas ? canvas->transform() : transform();
  const auto* layerRect = layer.gameObject().GetComponent<RectTransform>();
  const Rect area = layerRect ? layerRect->rect() : Rect{};
  const Vec2 centre{area.x + area.w * 0.5f, area.y + area.h * 0.5f};

  // The drop-down's own rectangle in the layer's space.
  Vec2 corners[4];
  rectTransform().GetWorldCorners(corners);
  const Affine2 toLayer = layer.worldToLocal();
  const Vec2 low = toLayer.Apply(corners[0]), high = toLayer.Apply(corners[2]);
  const float width = std::max(high.x - low.x, 1.0f);
  const float rowHeight = std::max(itemHeight, 1.0f);
  const float height = rowHeight * static_cast<float>(options.size());
  // The list goes above only if its last row would fall under the layer's bottom edge. With the
  // bottom at -300, the drop-down's lower edge at -280 and three rows of 40, the list would reach
  // -400, so its top becomes the upper edge plus 120.
  const bool below = !layerRect || low.y - height >= area.y;
  const float top = below ? low.y : high.y + height;

  GameObject* blocker = s.CreateObject("Dropdown Blocker", &layer);
  AddRect(*blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  // Fully transparent, so Image::Populate draws nothing, yet Graphic::Raycast ignores colour and
  // the layer still catches clicks.
  blocker->AddComponent<Image>()->color = {0, 0, 0, 0};
  blocker->AddComponent<DropdownBlocker>()->owner = this;

  GameObject* list = s.CreateObject("Dropdown List", &layer);
  // The anchor is the layer's centre, so the centre is subtracted from the wanted top-left corner.
  AddRect(*list, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, Vec2{low.x, top} - centre, {width, height});
  list->AddComponent<Image>()->color = listColor;

  const Text* caption = captionText.get();
  DropdownItem* current = nullptr;
  for (size_t i = 0; i < options.size(); ++i) {
    GameObject* row = s.CreateObject("Item " + std::to_string(i), &list->transform());
    // Rows stretch to the list's width and hang from its top: with a height of 40, row 2 sits at
    // -80.
    AddRect(*row, {0, 1}, {1, 1}, {0.5f, 1}, {0, -rowHeight * static_cast<float>(i)}, {0, rowHeight});
    auto* bg = row->AddComponent<Image>();
    bg->color = static_cast<int>(i) == value_ ? Color::Lerp(itemColor, {1, 1, 1, 1}, 0.25f) : itemColor;
    auto* item = row->AddComponent<DropdownItem>();
    item->owner = this;
    item->index = static_cast<int>(i);
    item->targetGraphic = bg;
    if (static_cast<int>(i) == value_) current = item;

    GameObject* label = s.CreateObject("Label", &row->transform());
    AddRect(*label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * kLabelPadding, 0});
    auto* text = label->AddComponent<Text>();
    text->text = options[i];
    text->font = caption ? caption->font : nullptr;
    text->fontSize = caption ? caption->fontSize : 24;
    text->fontStyle = caption ? caption->fontStyle : FontStyle::Normal;
    text->alignment = TextAnchor::MiddleLeft;
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    text->color = itemTextColor;
    // The label must not catch pointers, so that they reach the row's own image.
    text->raycastTarget = false;
  }
  blocker_ = blocker;
  list_ = list;
  if (UISystem* ui = UISystem::Of(s)) {
    ui->SetModalRoot(list);
    if (current) ui->SetSelected(current);
  }
}

void Dropdown::Hide() {
  if (!blocker_ && !list_) return;
  // Taken before Discard empties list_, because the modal root is compared with it below. A modal
  // root set by someone else stays in place.
  GameObject* list = list_.get();
  Scene& s = scene();
  Discard(s, blocker_);
  Discard(s, list_);
  if (UISystem* ui = UISystem::Of(s)) {
    if (ui->modalRoot() == list) ui->SetModalRoot(nullptr);
    Selectable* sel = ui->selected();
    // A selected row is about to disappear, so the selection returns to the drop-down, or to
    // nothing when it refuses input.
    if (sel && GameObject::As<DropdownItem>(sel)) ui->SetSelected(IsInteractable() ? this : nullptr);
  }
}

void Dropdown::OnDisable() {
  Hide();
  Selectable::OnDisable();
}

void Dropdown::OnDestroy() { Hide(); }

}  // namespace nr
