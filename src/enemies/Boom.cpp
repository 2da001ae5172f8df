#include "enemies/Boom.h"

#include "effects/EffectController.h"
#include "enemies/SceneLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace nr {

void Boom::Reflect(TypeBuilder<Boom>& t) {
  t.Field("ExplorRadius", &Boom::ExplorRadius).Field("timeExplor", &Boom::timeExplor).Method("Explor", &Boom::Explor);
}

void Boom::Awake() {
  Invoke("Explor", timeExplor);
  if (EffectController* effects = FindEffects(scene())) effects->BoomXi();
}

void Boom::Explor() {
  if (exploded_) return;
  exploded_ = true;
  const Vec2 at = transform().position().xy();
  Physics2D::OverlapCircleNonAlloc(scene(), at, ExplorRadius, reached_);
  // Objects removed by a receiver are freed only at the end of the frame, so the list stays valid.
  for (Collider2D* c : reached_) c->gameObject().SendMessage("Exp");
  if (EffectController* effects = FindEffects(scene())) effects->BoomNo(at);
  scene().Destroy(&gameObject());
}

}  // namespace nr
