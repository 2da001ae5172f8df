/*
 * Works on two clocks: a repeating distance check sets EnemyAwake, and the physics step reads that
 * flag to move the swarm and drive its "Attack" animation. Hit, Hit2 and Exp lead to OngDatChet,
 * directly or by way of DashOver, and the first one to arrive sets EnemyDead. From then on
 * movement, stings, the buzz and further deaths are shut off by that flag.
 */
#include "enemies/OngDan.h"

#include "effects/EffectController.h"
#include "enemies/EnemyKit.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider2D.h"
#include "player/NinjaMovementScript.h"

namespace nr {

// InvokeRepeating finds CheckDistance by the string registered here, so both spellings must stay
// the same.
void OngDan::Reflect(TypeBuilder<OngDan>& t) {
  t.Field("speed", &OngDan::speed)
      .Field("AwakeDistance", &OngDan::AwakeDistance)
      .Field("EnemyDiesAudio", &OngDan::EnemyDiesAudio)
      .Field("BuzzAudio", &OngDan::BuzzAudio)
      .Field("PlayerScript", &OngDan::PlayerScript)
      .Field("EnemyAwake", &OngDan::EnemyAwake)
      .Field("EnemyDead", &OngDan::EnemyDead)
      .Field("AnimatorController", &OngDan::AnimatorController)
      .Method("CheckDistance", &OngDan::CheckDistance)
      .Method("OngDatChet", &OngDan::OngDatChet)
      .Method("Hit", &OngDan::Hit)
      .Method("Hit2", &OngDan::Hit2)
      .Method("DashOver", &OngDan::DashOver)
      .Method("Exp", &OngDan::Exp);
}

void OngDan::Start() {
  PlayerScript = FindHero(scene());
  if (!AnimatorController) AnimatorController = GetComponent<Animator>();
  InvokeRepeating("CheckDistance", 0.5f, 0.5f);
}

void OngDan::CheckDistance() {
  if (!PlayerScript) return;
  // The limit itself counts as near: with AwakeDistance 10, a hero at exactly 10 wakes the swarm
  // and one at 10.1 lets it sleep.
  const bool awake = Vec3::Distance(transform().position(), PlayerScript->transform().position()) <= AwakeDistance;
  // The sound changes only when the state flips; calling Play at each check would restart the loop
  // every half second.
  if (awake != EnemyAwake && BuzzAudio && !EnemyDead) {
    if (awake) BuzzAudio->Play();
    else BuzzAudio->Stop();
  }
  EnemyAwake = awake;
}

void OngDan::FixedUpdate() {
  if (EnemyAwake && !EnemyDead && PlayerScript)
    transform().SetPosition(
        StepToward(transform().position(), PlayerScript->transform().position(), speed * runtime().DeltaTime()));
  if (AnimatorController) AnimatorController->SetBool("Attack", EnemyAwake);
}

void OngDan::OnTriggerEnter2D(Collider2D& other) {
  if (EnemyDead || !PlayerScript || !other.gameObject().CompareTag("Player")) return;
  PlayerScript->NinjaBiMuoiDot();
}

void OngDan::DashOver() {
  if (EnemyDead) return;
  // The effect comes before OngDatChet and behind the same guard, so a second blast on a dying
  // swarm shows nothing.
  if (EffectController* fx = FindEffects(scene())) fx->ToeMauXanh(transform().position().xy());
  OngDatChet();
}

void OngDan::OngDatChet() {
  if (EnemyDead) return;
  if (EnemyDiesAudio) EnemyDiesAudio->Play();
  // Set before the hero is told of the kill, so a further weapon message cannot count it twice.
  EnemyDead = true;
  // The scattering swarm stings no more: its tag would still poison the hero for the 2 s it lingers.
  DisableColliders(gameObject());
  if (BuzzAudio) BuzzAudio->Stop();
  if (PlayerScript) PlayerScript->NinjaKilledEnemy(transform().position());
  if (AnimatorController) AnimatorController->SetBool("Dead", true);
  scene().Destroy(&gameObject(), 2.0f);
}

}  // namespace nr
