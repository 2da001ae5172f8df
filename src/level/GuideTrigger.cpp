#include "level/GuideTrigger.h"

#include "level/HubWidgets.h"
#include "level/LandmarkContacts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/store/PrefStore.h"
#include "progress/PrefDefaults.h"

namespace nr {

namespace {

void ShowAll(const std::vector<Ref<GameObject>>& objects, bool show) {
  for (const Ref<GameObject>& ref : objects)
    if (GameObject* go = ref.get()) go->SetActive(show);
}

}  // namespace

void GuideTrigger::Reflect(TypeBuilder<GuideTrigger>& t) {
  t.Field("G", &GuideTrigger::G)
      .Field("ShowObj", &GuideTrigger::ShowObj)
      .Field("HideObj", &GuideTrigger::HideObj)
      .Field("pauseButton", &GuideTrigger::pauseButton)
      .Field("mainBtn", &GuideTrigger::mainBtn)
      .Field("timeFreeze", &GuideTrigger::timeFreeze)
      .Field("action", &GuideTrigger::action)
      .Field("imdone", &GuideTrigger::imdone)
      .Field("canresume", &GuideTrigger::canresume)
      .Field("timeToResume", &GuideTrigger::timeToResume)
      .Method("Resume", &GuideTrigger::Resume);
}

float GuideTrigger::RealTime() const { return static_cast<float>(runtime().time().unscaledTime); }

void GuideTrigger::Start() {
  action = imdone = canresume = false;
  if (prefs::CreateInt(runtime().prefs(), G, 0) == 1) {
    action = imdone = true;
    hub::Show(mainBtn, true);
  }
}

void GuideTrigger::Update() {
  if (!running()) return;
  // The pause panel (the back key still opens it) would run the game again on its way out: the
  // lesson keeps it frozen until its own close.
  if (runtime().time().timeScale != 0) runtime().SetTimeScale(0);
  if (!canresume && RealTime() >= timeToResume) canresume = true;
  // Enter or jump (a pad's X or A) closes it too, for players without a pointer.
  if (const Input* in = runtime().GetService<Input>())
    if (canresume && (in->GetKeyDown("Return") || in->GetKeyDown("Space"))) Resume();
}

void GuideTrigger::OnTriggerEnter2D(Collider2D& other) {
  if (action || !IsPlayer(other)) return;
  ShowAll(ShowObj, true);
  hub::Show(mainBtn, true);
  hub::Show(pauseButton, false);
  action = true;
  runtime().SetTimeScale(0);
  timeToResume = RealTime() + timeFreeze;
}

void GuideTrigger::Resume() {
  if (!canresume || imdone) return;
  ShowAll(HideObj, false);
  hub::Show(pauseButton, true);
  imdone = true;
  runtime().SetTimeScale(1);
  PrefStore& store = runtime().prefs();
  store.SetInt(G, 1);
  store.Save();
}

}  // namespace nr
