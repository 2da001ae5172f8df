#include "player/Gravity.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

float Gravity::m_GravityRadius = 1;

void Gravity::Reflect(TypeBuilder<Gravity>& t) {
  t.Field("PlayerScript", &Gravity::PlayerScript).Field("GRAVITY_PULL", &Gravity::GRAVITY_PULL);
}

void Gravity::Awake() {
  if (auto* circle = GetComponent<CircleCollider2D>()) m_GravityRadius = circle->radius();
}

void Gravity::Start() {
  if (GameObject* hero = scene().FindWithTag("Player")) PlayerScript = hero->GetComponent<NinjaMovementScript>();
}

void Gravity::OnTriggerStay2D(Collider2D& other) {
  GameObject& obj = other.gameObject();
  const bool isPlayer = obj.CompareTag("Player");
  if (Rigidbody2D* body = other.attachedRigidbody()) {
    const Vec2 toCentre = transform().position().xy() - obj.transform().position().xy();
    const float d = toCentre.Length();
    const float pull = isPlayer ? GRAVITY_PULL : kLoosePull;
    body->AddForce(toCentre * (d / m_GravityRadius * body->mass() * pull * runtime().DeltaTime()));
  }
  if (!isPlayer) return;
  // Shrink while above the smallest size; the step that reaches it already counts, as a collider that
  // small may report no further contact.
  Transform& t = obj.transform();
  Vec3 s = t.localScale();
  if (s.x > kSmallestScale) {
    s = {std::max(s.x - kShrinkPerStep, kSmallestScale), std::max(s.y - kShrinkPerStep, kSmallestScale),
         std::max(s.z - kShrinkPerStep, kSmallestScale)};
    t.SetLocalScale(s);
    if (s.x > kSmallestScale) return;
  }
  // The hero has shrunk away: his death by the black hole (a message, so that a hero without the
  // death sequence simply ignores it).
  GameObject* hero = PlayerScript ? &PlayerScript->gameObject() : &obj;
  hero->SendMessage("NinjaBiXien2");
}

}  // namespace nr
