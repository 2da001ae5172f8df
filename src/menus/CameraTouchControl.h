#pragma once
// The touch dispatcher of a scene's sprite buttons. It sits on the camera and, every frame, turns
// each touch (the mouse is touch 0) into a ray from the camera through the touch, at most
// kRayLength units long, against the colliders on the layers of `IncludeThisLayer`, and tells the
// object hit (the nearest along the ray) by named messages:
//   a touch begins   -> "OnPress_IE" (touch number) to the object under it
//   a touch ends     -> "OnClick_IE", then "OnRelease_IE" (touch number) to the object under it
// A button the touch was pressed on and that it ends away from gets "OnRelease_IE" alone (no
// click), as does whatever a touch pressed when the system cancels the touch or the touch goes
// missing; so a finger sliding off a held button never leaves it held. A release over nothing
// sends nothing else.
//
// The world points where rays hit are shared by all dispatchers, per touch number: `inputHitPos`
// (the last press or release) and `DragPos` (the last move, and the press that starts it), read by
// the sprite buttons (the arrow button follows its finger across its centre through DragPos).
#include <array>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"

namespace nr {

class Camera;
class Collider2D;

class CameraTouchControl : public Component {
  NR_COMPONENT(CameraTouchControl, Component)

 public:
  static constexpr int kMaxTouches = Input::kMaxTouches;
  static constexpr float kRayLength = 200;
  // The ray's footprint on the colliders (a point, for the overlap query).
  static constexpr float kPointRadius = 0.001f;
  using Points = std::array<Vec3, kMaxTouches>;

  static void Reflect(TypeBuilder<CameraTouchControl>& t);

  int IncludeThisLayer = kAllLayers;
  Ref<GameObject> lastGo;

  // Shared by every dispatcher; a dispatcher's start clears them.
  static Points inputHitPos;
  static Points DragPos;

  void Start() override;
  void Update() override;

 private:
  void Press(int i, Vec2 screen);
  void Release(int i, Vec2 screen);
  void Drag(int i, Vec2 screen);
  // Lets go of what touch i pressed, without a click (a cancelled or vanished touch).
  void Abandon(int i);
  // The object under a screen point and the point hit on it, or null.
  GameObject* Hit(Vec2 screen, Vec3& point);

  const Input* input_ = nullptr;
  Camera* camera_ = nullptr;
  std::array<Ref<GameObject>, kMaxTouches> pressed_;
  std::array<bool, kMaxTouches> down_{};
  std::array<bool, kMaxTouches> seen_{};
  std::vector<Collider2D*> under_;  // reused by every ray
};

}  // namespace nr
