#include "menus/CameraTouchControl.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"

namespace nr {

namespace {
const std::string kPressMessage = "OnPress_IE";
const std::string kClickMessage = "OnClick_IE";
const std::string kReleaseMessage = "OnRelease_IE";
}  // namespace

CameraTouchControl::Points CameraTouchControl::inputHitPos{};
CameraTouchControl::Points CameraTouchControl::DragPos{};

void CameraTouchControl::Reflect(TypeBuilder<CameraTouchControl>& t) {
  t.Field("IncludeThisLayer", &CameraTouchControl::IncludeThisLayer).Field("lastGo", &CameraTouchControl::lastGo);
}

void CameraTouchControl::Start() {
  inputHitPos.fill(Vec3{});
  DragPos.fill(Vec3{});
  input_ = runtime().GetService<Input>();
  camera_ = gameObject().GetComponent<Camera>();
  if (!camera_) camera_ = Camera::Main(scene());
}

void CameraTouchControl::Update() {
  if (!input_) return;
  seen_.fill(false);
  for (const Touch& t : input_->touches()) {
    const int i = t.fingerId;
    if (i < 0 || i >= kMaxTouches) continue;
    seen_[static_cast<size_t>(i)] = true;
    const bool wasDown = down_[static_cast<size_t>(i)];
    switch (t.phase) {
      case TouchPhase::Began:
        if (wasDown) Abandon(i);  // a finger that starts again without having ended
        Press(i, t.position);
        break;
      case TouchPhase::Moved:
        if (wasDown) Drag(i, t.position);
        break;
      case TouchPhase::Ended:
        if (!wasDown) Press(i, t.position);  // a tap that began and ended within one frame
        Release(i, t.position);
        break;
      case TouchPhase::Canceled:
        Abandon(i);
        break;
      case TouchPhase::Stationary:
        break;
    }
  }
  // A touch that went without ending (the input was cleared) lets go of what it pressed.
  for (int i = 0; i < kMaxTouches; ++i)
    if (down_[static_cast<size_t>(i)] && !seen_[static_cast<size_t>(i)]) Abandon(i);
}

GameObject* CameraTouchControl::Hit(Vec2 screen, Vec3& point) {
  if (!camera_) return nullptr;
  const Vec3 eye = camera_->transform().position();
  const Vec3 onPlane = camera_->ScreenToWorldPoint({screen.x, screen.y, 0});
  // The camera looks along +z, so the ray meets the colliders under the point in the order of their
  // depth: the nearest one in reach is hit (a prompt board in front of the buttons it covers).
  Physics2D::OverlapCircleNonAlloc(scene(), {onPlane.x, onPlane.y}, kPointRadius, under_, IncludeThisLayer);
  GameObject* nearest = nullptr;
  float nearestAlong = kRayLength;
  for (Collider2D* c : under_) {
    GameObject& go = c->gameObject();
    const float along = go.transform().position().z - eye.z;
    if (along < 0 || along > nearestAlong) continue;
    if (nearest && along == nearestAlong) continue;  // a tie keeps the first found
    nearest = &go;
    nearestAlong = along;
  }
  if (nearest) point = {onPlane.x, onPlane.y, eye.z + nearestAlong};
  return nearest;
}

void CameraTouchControl::Press(int i, Vec2 screen) {
  const size_t n = static_cast<size_t>(i);
  down_[n] = true;
  Vec3 point;
  GameObject* hit = Hit(screen, point);
  if (hit) {
    inputHitPos[n] = point;
    DragPos[n] = point;  // the drag starts where the finger came down, not where the last one left
  }
  lastGo = hit;
  pressed_[n] = hit;
  if (hit) hit->SendMessage(kPressMessage, i);
}

void CameraTouchControl::Drag(int i, Vec2 screen) {
  Vec3 point;
  if (Hit(screen, point)) DragPos[static_cast<size_t>(i)] = point;
}

void CameraTouchControl::Release(int i, Vec2 screen) {
  const size_t n = static_cast<size_t>(i);
  down_[n] = false;
  Vec3 point;
  GameObject* hit = Hit(screen, point);
  if (hit) inputHitPos[n] = point;
  GameObject* pressed = pressed_[n].get();
  pressed_[n] = nullptr;
  lastGo = hit;
  if (pressed && pressed != hit) pressed->SendMessage(kReleaseMessage, i);
  if (!hit) return;
  hit->SendMessage(kClickMessage);
  hit->SendMessage(kReleaseMessage, i);
  lastGo = nullptr;
}

void CameraTouchControl::Abandon(int i) {
  const size_t n = static_cast<size_t>(i);
  down_[n] = false;
  GameObject* pressed = pressed_[n].get();
  pressed_[n] = nullptr;
  if (!pressed) return;
  if (lastGo.get() == pressed) lastGo = nullptr;
  pressed->SendMessage(kReleaseMessage, i);
}

}  // namespace nr
