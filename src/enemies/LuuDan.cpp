#include "enemies/LuuDan.h"

#include <vector>

#include "effects/EffectController.h"
#include "enemies/TrapLinks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace nr {

void LuuDan::Reflect(TypeBuilder<LuuDan>& t) {
  t.Field("ExplorRadius", &LuuDan::ExplorRadius).Method("Explor", &LuuDan::Explor);
}

void LuuDan::Start() {
  ExplorRadius = kRadius;
  Invoke("Explor", kFuseSeconds);
}

void LuuDan::OnCollisionEnter2D(const Collision2D&) { Explor(); }

void LuuDan::Explor() {
  // A touch in the same step as the fuse, or a second touch before the removal, must not blast again.
  if (exploded_) return;
  exploded_ = true;
  const Vec2 at = transform().position().xy();
  for (Collider2D* c : Physics2D::OverlapCircleAll(scene(), at, ExplorRadius)) c->gameObject().SendMessage("Exp");
  if (EffectController* fx = traps::FindEffects(scene())) fx->BoomNo(at);
  scene().Destroy(&gameObject());
}

}  // namespace nr
