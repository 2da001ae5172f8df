#include "enemies/jumpboss.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/physics/Rigidbody2D.h"

namespace nr {

void jumpboss::Reflect(TypeBuilder<jumpboss>& t) {
  t.Field("target", &jumpboss::target)
      .Field("gocban", &jumpboss::gocban)
      .Field("dir", &jumpboss::dir)
      .Field("force", &jumpboss::force)
      .Method("Launch", &jumpboss::Launch);
}

void jumpboss::Start() { input_ = runtime().GetService<Input>(); }

void jumpboss::Update() {
  if (input_ && input_->GetKeyDown("T")) Launch();
}

void jumpboss::Launch() {
  auto* body = GetComponent<Rigidbody2D>();
  if (!body || !dir) return;
  body->SetVelocity({0, 0});
  const bool right = !target || target->transform().position().x >= transform().position().x;
  dir->transform().SetRotation(right ? gocban : 180 - gocban);
  const Vec2 r = dir->transform().right();
  body->SetVelocity({r.x * force, r.y * force});
}

}  // namespace nr
