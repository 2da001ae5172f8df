/*
 * Shows the end-of-level counts and plays a number sound as they climb. Start resolves the text
 * carriers to their TextMesh parts and must run before the first life update, which writes through
 * lifet. Each of the three counts has its own mark, the highest value sounded so far, and Raise
 * compares against it.
 */
#include "level/FinishAnim.h"

#include <string>

#include "level/MainEventsLog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextMesh.h"

namespace nr {

namespace {

// Null when the carrier is unset or has no TextMesh.
TextMesh* TextOf(const Ref<GameObject>& carrier) {
  GameObject* go = carrier.get();
  return go ? go->GetComponent<TextMesh>() : nullptr;
}

}  // namespace

void FinishAnim::Reflect(TypeBuilder<FinishAnim>& t) {
  t.Field("mainEventLogScript", &FinishAnim::mainEventLogScript)
      .Field("LifeText", &FinishAnim::LifeText)
      .Field("KillText", &FinishAnim::KillText)
      .Field("CollectText", &FinishAnim::CollectText)
      .Field("CompletedText", &FinishAnim::CompletedText)
      .Field("lifet", &FinishAnim::lifet)
      .Field("killt", &FinishAnim::killt)
      .Field("collectt", &FinishAnim::collectt)
      .Field("completet", &FinishAnim::completet)
      .Field("tg1", &FinishAnim::tg1)
      .Field("tg2", &FinishAnim::tg2)
      .Field("tg3", &FinishAnim::tg3)
      .Field("numberSound", &FinishAnim::numberSound)
      .Method("UpdateLifeDisplay", &FinishAnim::UpdateLifeDisplay)
      .Method("UpdateKillDisplay", &FinishAnim::UpdateKillDisplay)
      .Method("UpdateCollectDisplay", &FinishAnim::UpdateCollectDisplay)
      .Method("LifeTextUpdate", &FinishAnim::LifeTextUpdate)
      .Method("KillTextUpdate", &FinishAnim::KillTextUpdate)
      .Method("CollectTextUpdate", &FinishAnim::CollectTextUpdate);
}

void FinishAnim::Start() {
  lifet = TextOf(LifeText);
  killt = TextOf(KillText);
  collectt = TextOf(CollectText);
  completet = TextOf(CompletedText);
  // Three texts start blank; the completed text is looked up but keeps its wording.
  lifet->text.clear();
  killt->text.clear();
  collectt->text.clear();
  // With the marks at 0, a count of 0 makes no sound and the first one does.
  tg1 = tg2 = tg3 = 0;
}

// Sounds only on a new high: from mark 0, the values 1, 1, 2 play twice, and a later 1 is silent
// and leaves the mark at 2. A jump from 0 to 3 plays once.
void FinishAnim::Raise(int n, int& mark) {
  if (n <= mark) return;
  numberSound->Play();
  mark = n;
}

void FinishAnim::UpdateLifeDisplay(int newLife) {
  // The total is fixed at 3, so 2 reads "2/3". The text is written on every call, even when no
  // sound follows.
  lifet->text = std::to_string(newLife) + "/3";
  Raise(newLife, tg1);
}

// Writes no text: the kill count only drives the sound and its own mark.
void FinishAnim::UpdateKillDisplay(int newLife) { Raise(newLife, tg2); }

void FinishAnim::UpdateCollectDisplay(int newLife) { Raise(newLife, tg3); }

}  // namespace nr
