/*
 * Turns a damage message into a single break. All handlers end in Break, which picks the content
 * by loai, spawns it where the container stands and destroys the container. DashOver and Exp call
 * Splinters first, and that order matters: Splinters does nothing once Break has set broken_.
 */
#include "enemies/BreakableContainer.h"

#include "effects/EffectController.h"
#include "enemies/SceneLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

namespace {
constexpr int kFullTurn = 360;
}

void BreakableContainer::Reflect(TypeBuilder<BreakableContainer>& t) {
  using S = BreakableContainer;
  t.Field("loai", &S::loai)
      .Field("tienTo", &S::tienTo)
      .Field("tuiTien", &S::tuiTien)
      .Field("tuiTienTo", &S::tuiTienTo)
      .Field("enemy", &S::enemy)
      .Field("bonus", &S::bonus)
      .Field("phiTieu", &S::phiTieu)
      .Field("spec", &S::spec)
      .Field("force", &S::force)
      .Method("Hit", &S::Hit)
      .Method("Hit2", &S::Hit2)
      .Method("DashOver", &S::DashOver)
      .Method("Exp", &S::Exp);
}

void BreakableContainer::Hit(Vec2) { Break(); }
void BreakableContainer::Hit2(Vec2) { Break(); }

void BreakableContainer::DashOver() {
  Splinters();
  Break();
}

void BreakableContainer::Exp() {
  Splinters();
  Break();
}

void BreakableContainer::Splinters() {
  if (broken_) return;
  if (EffectController* effects = FindEffects(scene())) Splinter(*effects, transform().position().xy());
}

// The upper bound of Range is exclusive, so a list of three draws index 0, 1 or 2.
GameObject* BreakableContainer::Pick(const std::vector<Ref<GameObject>>& list) {
  if (list.empty()) return nullptr;
  return list[static_cast<size_t>(runtime().random().Range(0, static_cast<int>(list.size())))].get();
}

// Breaks once: a dash touches it at every step of the dash, and a blast may reach two of its colliders.
void BreakableContainer::Break() {
  if (broken_) return;
  // Destroy frees the object only at the end of the frame, so this flag is what keeps a second
  // message from releasing the content twice.
  broken_ = true;
  Random& random = runtime().random();
  // Normalizing keeps the push equal to force whatever the lean: a draw of 0.5 gives (0.5, 1),
  // scaled to about (0.45, 0.89).
  const Vec2 launch = Vec2{random.Range(-kLean, kLean), 1}.Normalized();
  GameObject* content = nullptr;
  float rotation = 0;
  bool push = true;
  switch (loai) {
    case LoaiChum::Tien: content = (tienTo ? tuiTienTo : tuiTien).get(); break;
    case LoaiChum::Enemy:
      content = Pick(enemy);
      rotation = static_cast<float>(random.Range(0, kFullTurn));
      break;
    case LoaiChum::Bonus: content = Pick(bonus); break;
    case LoaiChum::PhiTieu: content = phiTieu.get(); break;
    case LoaiChum::Special:
      content = spec.get();
      // Special content appears without the launch push.
      push = false;
      break;
  }
  // An unset reference or an empty list leaves content null: the container still breaks but
  // releases nothing.
  if (content) {
    GameObject* out = scene().Instantiate(*content, transform().position(), rotation);
    out->SetActive(true);
    if (push)
      if (auto* body = out->GetComponent<Rigidbody2D>()) body->AddForce(launch * force);
  }
  scene().Destroy(&gameObject());
}

}  // namespace nr
