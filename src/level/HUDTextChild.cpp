/*
 * Runs one pop-up from show to hide. Each show method sets the text and calls Begin, which stores
 * the colour and the start time; Update derives the age from that time, fades the text and finally
 * deactivates the object. A pop-up that has hidden itself must therefore be activated again before
 * it is reused.
 */
#include "level/HUDTextChild.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/TextMesh.h"

namespace nr {

void HUDTextChild::Reflect(TypeBuilder<HUDTextChild>& b) {
  b.Field("t", &HUDTextChild::t)
      .Field("anim", &HUDTextChild::anim)
      .Field("lifetime", &HUDTextChild::lifetime)
      .Field("fadeTime", &HUDTextChild::fadeTime);
}

std::string HUDTextChild::AmountText(int n) { return n > 0 ? "+" + std::to_string(n) : std::to_string(n); }

void HUDTextChild::Start() {
  if (TextMesh* mesh = t.get()) mesh->sortingOrder = kSortingOrder;
}

void HUDTextChild::Begin(Color c) {
  color_ = c;
  if (TextMesh* mesh = t.get()) mesh->color = c;
  if (Animator* a = anim.get()) a->SetTrigger("Show");
  shownAt_ = runtime().Now();
}

void HUDTextChild::ShowOut(int textShow, Color c, Transform& p) {
  if (TextMesh* mesh = t.get()) mesh->text = AmountText(textShow);
  MoveTo(p.position());
  Begin(c);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->SetVelocity(Vec2{});
    // Sideways is at most 0.5 against 1 up, so the push stays within about 27 degrees of vertical;
    // normalising gives each direction the same force.
    const Vec2 dir = Vec2{runtime().random().Range(-0.5f, 0.5f), 1.0f}.Normalized();
    body->AddForce(dir * kPushForce);
  }
}

void HUDTextChild::Show(int textShow, Color c) {
  if (TextMesh* mesh = t.get()) mesh->text = AmountText(textShow);
  Begin(c);
}

void HUDTextChild::ShowPos(const std::string& textShow, Color c, Vec3 p) {
  if (TextMesh* mesh = t.get()) mesh->text = textShow;
  MoveTo(p);
  Begin(c);
}

void HUDTextChild::MoveTo(Vec3 p) {
  transform().SetPosition(p);
  if (auto* body = GetComponent<Rigidbody2D>()) {
    body->SetPosition(Vec2{p.x, p.y});
    body->SetVelocity(Vec2{});
  }
}

void HUDTextChild::Update() {
  const float age = runtime().Now() - shownAt_;
  if (age >= lifetime) {
    gameObject().SetActive(false);
    return;
  }
  if (TextMesh* mesh = t.get()) {
    const float left = lifetime - age;
    Color c = color_;
    // Starts from the stored colour, since scaling the mesh's own alpha would compound each frame.
    // With the defaults, age 0.85 leaves 0.15 s, so alpha is halved.
    if (fadeTime > 0 && left < fadeTime) c.a *= std::clamp(left / fadeTime, 0.0f, 1.0f);
    mesh->color = c;
  }
}

}  // namespace nr
