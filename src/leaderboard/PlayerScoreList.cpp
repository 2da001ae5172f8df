/*
 * Draws the score table by polling: each Update compares the table's change counter with the one
 * last drawn and returns at once when they match. A difference removes the rows and builds new
 * ones from the template, with no attempt to patch single rows. The rows are simply this object's
 * children, so anything else parented here goes with them at the next rebuild.
 */
#include "leaderboard/PlayerScoreList.h"

#include "leaderboard/LevelTimeFormat.h"
#include "leaderboard/ScoreManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace nr {

namespace {

// Searches direct children only. The first one with the name ends the search, even if it has no
// Text.
void SetRowText(GameObject& row, const char* child, const std::string& s) {
  for (int i = 0; i < row.transform().childCount(); ++i) {
    GameObject& c = row.transform().GetChild(i)->gameObject();
    if (c.name() == child) {
      if (Text* t = c.GetComponent<Text>()) t->text = s;
      return;
    }
  }
}

}  // namespace

void PlayerScoreList::Reflect(TypeBuilder<PlayerScoreList>& t) {
  t.Field("playerScoreEntryPrefab", &PlayerScoreList::playerScoreEntryPrefab)
      .Field("scoreManager", &PlayerScoreList::scoreManager)
      .Field("lastChangeCounter", &PlayerScoreList::lastChangeCounter)
      .Field("rowSpacing", &PlayerScoreList::rowSpacing);
}

void PlayerScoreList::Start() {
  if (!scoreManager) scoreManager = scene().FindObjectOfType<ScoreManager>(true);
}

void PlayerScoreList::Update() {
  ScoreManager* sm = scoreManager.get();
  if (!sm) {
    // Said once: every frame would bury the log.
    if (!reportedMissing_) runtime().LogError("You forgot to add the score manager component to a game object!");
    reportedMissing_ = true;
    return;
  }
  // Both counters start at 0 by default, so an untouched table draws nothing.
  if (sm->GetChangeCounter() == lastChangeCounter) return;
  // Stored before the template is looked up, so without a template the old rows still go and the
  // next attempt waits for another change.
  lastChangeCounter = sm->GetChangeCounter();
  while (transform().childCount() > 0) {
    GameObject& row = transform().GetChild(0)->gameObject();
    // The loop ends when childCount reaches 0, so the row is detached first; the count then falls
    // whenever Destroy takes effect.
    row.transform().SetParent(nullptr, false);
    scene().Destroy(&row);
  }
  GameObject* tmpl = playerScoreEntryPrefab.get();
  if (!tmpl) return;
  int index = 0;
  for (const std::string& name : sm->GetPlayerNames()) {
    GameObject* row = scene().Instantiate(*tmpl, &transform());
    row->SetActive(true);
    if (auto* rect = row->GetComponent<RectTransform>()) {
      // Down is negative y: with a spacing of 48, the row at index 2 sits at -96.
      rect->anchoredPosition = {0, -rowSpacing * static_cast<float>(index)};
    }
    ++index;
    SetRowText(*row, "Username", name);
    SetRowText(*row, "Kills", FormatLevelTime(sm->GetScore(name, "kills")));
  }
}

}  // namespace nr
