/*
 * Takes the corpse from hidden to shown and back. Awake records its resting place and the push as
 * set, then deactivates it; a death action calls ShowAt and then Play; HideNow resets everything
 * for the next death. Only ChayAction raises startRun, which makes Update push the body. The
 * rigidbody is optional: when there is one the position is set through it, otherwise through the
 * transform.
 */
#include "player/XacChetChay.h"

#include <algorithm>

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Rigidbody2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void XacChetChay::Reflect(TypeBuilder<XacChetChay>& t) {
  t.Field("MySpriteOBJ", &XacChetChay::MySpriteOBJ)
      .Field("MauXanh", &XacChetChay::MauXanh)
      .Field("MauDo", &XacChetChay::MauDo)
      .Field("SetGiat", &XacChetChay::SetGiat)
      .Field("Lua", &XacChetChay::Lua)
      .Field("timeToMove", &XacChetChay::timeToMove)
      .Field("ForceMove", &XacChetChay::ForceMove)
      .Field("startRun", &XacChetChay::startRun)
      .Field("playerScript", &XacChetChay::playerScript)
      .Field("anim", &XacChetChay::anim)
      .Field("startPos", &XacChetChay::startPos)
      .Field("forc", &XacChetChay::forc)
      .Method("DocAction", &XacChetChay::DocAction)
      .Method("XienAction", &XacChetChay::XienAction)
      .Method("BanAction", &XacChetChay::BanAction)
      .Method("ChayAction", &XacChetChay::ChayAction)
      .Method("GiatAction", &XacChetChay::GiatAction)
      .Method("HideNow", &XacChetChay::HideNow);
}

void XacChetChay::Awake() {
  body_ = GetComponent<Rigidbody2D>();
  startPos = transform().position().xy();
  anim = MySpriteOBJ ? MySpriteOBJ->GetComponent<Animator>() : nullptr;
  // Kept before any run can wear ForceMove down; ChayAction restores it from here.
  forc = ForceMove;
  gameObject().SetActive(false);
}

// The hero's script is looked up on first need and then kept. Until it is found he counts as
// facing right.
bool XacChetChay::HeroFacesRight() {
  if (!playerScript)
    if (GameObject* hero = scene().FindWithTagAny("Player")) playerScript = hero->GetComponent<NinjaMovementScript>();
  return !playerScript || playerScript->PlayerLooksRight;
}

void XacChetChay::ShowAt(Vec2 p, bool reversed) {
  if (body_) body_->SetPosition(p);
  else transform().SetPosition({p.x, p.y, transform().position().z});
  // Speed left over from earlier would carry the corpse away from the death spot.
  if (body_) body_->SetVelocity({0, 0});
  gameObject().SetActive(true);
  // The inequality works as an exclusive or: a hero facing right with `reversed` true gives false,
  // so the sprite is mirrored.
  const bool right = HeroFacesRight() != reversed;
  if (MySpriteOBJ) MySpriteOBJ->transform().SetLocalScale({right ? 1.0f : -1.0f, 1, 1});
}

// The actions call this after ShowAt, so the object is already active when the trigger and the
// particles start.
void XacChetChay::Play(const char* trigger, ParticleSystem* particles) {
  if (anim) anim->SetTrigger(trigger);
  if (particles) particles->Play();
}

void XacChetChay::DocAction(Vec2 p) {
  ShowAt(p, false);
  Play("Doc", MauXanh.get());
}

void XacChetChay::StruckDown(Vec2 p) {
  ShowAt(p, false);
  const int r = runtime().random().Range(0, 100);
  // Up to 49 picks "Die" and anything above picks "Doc", roughly half and half; the blood is red
  // either way.
  Play(r <= 49 ? "Die" : "Doc", MauDo.get());
}

void XacChetChay::XienAction(Vec2 p) { StruckDown(p); }
void XacChetChay::BanAction(Vec2 p) { StruckDown(p); }

// The burning body runs off in the direction he faced, its sprite turned the other way round.
void XacChetChay::ChayAction(Vec2 p) {
  ShowAt(p, true);
  startRun = true;
  // HideNow freezes the body in x, and a frozen body would not answer the push in Update.
  if (body_) body_->SetConstraints(RigidbodyConstraints2D::None);
  // The previous run wore the push down, so each run starts again from the stored value.
  ForceMove = forc;
  Play("Chay", Lua.get());
}

void XacChetChay::GiatAction(Vec2 p) {
  ShowAt(p, false);
  Play("Giat", SetGiat.get());
}

void XacChetChay::Update() {
  if (!startRun) return;
  const float dt = runtime().DeltaTime();
  // Read from the hero each frame, not from the mirrored sprite, so the push follows the way he
  // faces now.
  const float sign = HeroFacesRight() ? 1.0f : -1.0f;
  if (body_) body_->AddForce({sign * ForceMove * dt, 0});
  // With timeToMove 2 and a frame of 0.02 s, 4% of the push goes per frame: 100 becomes 96, then
  // 92.16. The clamp keeps a long frame from carrying it past 0 and reversing the run.
  ForceMove += (0 - ForceMove) * std::clamp(timeToMove * dt, 0.0f, 1.0f);
}

void XacChetChay::HideNow() {
  startRun = false;
  if (body_) {
    body_->SetConstraints(RigidbodyConstraints2D::FreezePositionX);
    body_->SetPosition(startPos);
    body_->SetVelocity({0, 0});
  } else {
    transform().SetPosition({startPos.x, startPos.y, transform().position().z});
  }
  // All four are stopped because nothing records which death was shown.
  for (ParticleSystem* p : {MauXanh.get(), MauDo.get(), SetGiat.get(), Lua.get()})
    if (p) p->Stop();
  gameObject().SetActive(false);
}

}  // namespace nr
