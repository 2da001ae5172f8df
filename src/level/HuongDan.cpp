#include "level/HuongDan.h"

#include "level/LandmarkContacts.h"
#include "level/MainEventsLog.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"

namespace nr {

void HuongDan::Reflect(TypeBuilder<HuongDan>& t) {
  t.Field("mainEvenLogScript", &HuongDan::mainEvenLogScript)
      .Field("guid", &HuongDan::guid)
      .Field("nameGuild", &HuongDan::nameGuild)
      .Field("isActive", &HuongDan::isActive);
}

void HuongDan::Start() {
  PrefStore& store = runtime().prefs();
  if (store.HasKey(nameGuild)) {
    isActive = store.GetInt(nameGuild);
  } else {
    store.SetInt(nameGuild, kArmed);
    store.Save();
  }
  if (isActive == kShown) {
    used_ = true;
    scene().Destroy(&gameObject());
  }
}

void HuongDan::OnTriggerEnter2D(Collider2D& other) {
  if (used_ || !IsPlayer(other)) return;
  used_ = true;  // the removal waits for the frame's end: a second contact before it does nothing
  if (GameObject* sprite = guid.get()) sprite->SetActive(true);
  if (MainEventsLog* hub = mainEvenLogScript.get()) hub->pausing = true;
  // Durable with the store's next save, like the rest of the level's progress.
  runtime().prefs().SetInt(nameGuild, kShown);
  scene().Destroy(&gameObject());
}

}  // namespace nr
