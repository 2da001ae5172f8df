/*
 * Splits the gate's effect in two: the contact handler does the first half at once, and a delayed
 * call to P does the rest.
 */
#include "level/ConPortal.h"

#include "level/LandmarkContacts.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void ConPortal::Reflect(TypeBuilder<ConPortal>& t) {
  t.Field("AudioFinish", &ConPortal::AudioFinish)
      .Field("samsetClip", &ConPortal::samsetClip)
      .Field("samset", &ConPortal::samset)
      .Field("portal", &ConPortal::portal)
      .Field("sended", &ConPortal::sended)
      .Method("P", &ConPortal::P);
}

void ConPortal::OnTriggerEnter2D(Collider2D& other) {
  if (sended || !IsPlayer(other)) return;
  samset->SetActive(true);
  other.gameObject().SendMessage("CongPortal", Ref<GameObject>(&gameObject()));
  sended = true;
  AudioFinish->Play();
  // The string must match the name under which Reflect registers P.
  Invoke("P", kPortalDelay);
}

void ConPortal::P() {
  portal->SetActive(true);
  // One source serves both sounds, so the clip is swapped before Play and stays swapped
  // afterwards.
  AudioFinish->clip = samsetClip;
  AudioFinish->Play();
}

}  // namespace nr
