#pragma once
// The hero's corpse: shown at the spot where he died, playing the death animation of the cause,
// hidden while he lives. It sits on the hero's `ragdollTotal` object; the controller finds it there
// at start-up. Each action shows it at the death spot, faces it like the hero and plays the death
// of its cause; a burning corpse runs off and slows down. HideNow puts it back out of sight.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class Animator;
class NinjaMovementScript;
class ParticleSystem;
class Rigidbody2D;

class XacChetChay : public Component {
  NR_COMPONENT(XacChetChay, Component)

 public:
  static void Reflect(TypeBuilder<XacChetChay>& t);

  Ref<GameObject> MySpriteOBJ;  // the corpse's sprite object, whose animator plays the deaths
  Ref<ParticleSystem> MauXanh;  // green blood
  Ref<ParticleSystem> MauDo;    // red blood
  Ref<ParticleSystem> SetGiat;  // electric sparks
  Ref<ParticleSystem> Lua;      // fire
  float timeToMove = 0;         // decay rate of the burning corpse's run
  float ForceMove = 0;          // the run's push in use
  bool startRun = false;        // the burning corpse is running
  Ref<NinjaMovementScript> playerScript;
  Ref<Animator> anim;
  Vec2 startPos{};  // where the corpse rests while hidden
  float forc = 0;   // the push as set in the scene, kept for resets

  void DocAction(Vec2 p);
  void XienAction(Vec2 p);
  void BanAction(Vec2 p);
  void ChayAction(Vec2 p);
  void GiatAction(Vec2 p);
  void HideNow();

  void Awake() override;
  void Update() override;

 private:
  bool HeroFacesRight();
  void ShowAt(Vec2 p, bool reversed);
  void Play(const char* trigger, ParticleSystem* particles);
  void StruckDown(Vec2 p);

  Ref<Rigidbody2D> body_;
};

}  // namespace nr
