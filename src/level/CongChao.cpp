/*
 * Picks a message from the gate's kind and sends it once to the hero, with sended as the latch.
 */
#include "level/CongChao.h"

#include "level/LandmarkContacts.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"

namespace nr {

void CongChao::Reflect(TypeBuilder<CongChao>& t) {
  t.Field("AudioFinish", &CongChao::AudioFinish)
      .Field("kieu", &CongChao::kieu)
      .Field("portal", &CongChao::portal)
      .Field("sended", &CongChao::sended);
}

const char* CongChao::MessageFor(kieucong k) {
  switch (k) {
    case kieucong::portal: return "CongPortal";
    case kieucong::bai1: return "CongBai1";
    // Leaves the switch for the shared return below, so a value outside the enum also gives
    // "CongFinish".
    case kieucong::baibth: break;
  }
  return "CongFinish";
}

void CongChao::OnTriggerEnter2D(Collider2D& other) {
  if (sended || !IsPlayer(other)) return;
  // The portal field is used for this kind only, so the other kinds can leave it empty.
  if (kieu == kieucong::portal) portal->SetActive(true);
  other.gameObject().SendMessage(MessageFor(kieu), Ref<GameObject>(&gameObject()));
  sended = true;
  AudioFinish->Play();
}

}  // namespace nr
