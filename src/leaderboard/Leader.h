#pragma once
// The board panel's controller: shows the chosen level's ten best times from the leaderboard
// service, the player's own last time, and submits that time under the player's name when it can
// be among the best. The board is asked for one second after a level is chosen and three seconds
// after a submission. When no answer comes (no service, no connection, a time-out) the panel says
// so, in the player's language, and offers Retry instead of loading for ever.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/services/LeaderboardAnswer.h"
#include "platform/ui/NamedEnumCodec.h"

namespace nr {

class Text;
class Dropdown;
class InputField;
class LeaderboardClient;
class ScoreManager;

enum class LeaderState { waiting, running, enterscore, leaderboard };
inline constexpr const char* kLeaderStateNames[] = {"waiting", "running", "enterscore", "leaderboard"};
template <>
struct FieldCodec<LeaderState> : NamedEnumCodec<LeaderState, kLeaderStateNames> {};

class Leader : public Component {
  NR_COMPONENT(Leader, Component)

 public:
  static void Reflect(TypeBuilder<Leader>& t);

  std::string lvname;
  Ref<Text> tt;
  Ref<GameObject> canvas;
  Ref<InputField> username;
  Ref<GameObject> Loading;
  Ref<Text> MyScore;
  Ref<LeaderboardClient> dl;
  int lastChangeCounter = 0;
  // The shown entries, best first; `boardShown` is false until a board has been received.
  std::vector<LeaderboardEntry> orderByDescendingResult;
  bool boardShown = false;
  LeaderState gs = LeaderState::waiting;
  Ref<ScoreManager> scoreManager;
  Ref<GameObject> LeaderBoard;
  int num = 0;
  // Shown instead of Loading when a board request got no answer: its message and a Retry button
  // bound to Retry, their texts chosen by "Language" (English, Russian, German).
  Ref<GameObject> Failed;
  Ref<Text> FailedText;
  std::vector<std::string> failedTexts;
  Ref<Text> RetryLabel;
  std::vector<std::string> retryTexts;
  // The categories the panel's drop-down offers, as level names, in the drop-down's order; the
  // drop-down follows the level shown.
  std::vector<std::string> categories;
  Ref<Dropdown> category;

  void Start() override;
  void Update() override;

  void LevelSellected(const std::string& t);
  void CategorySellected(int index);
  void SubmitScore();
  void Retry();

  std::string NameFromIndex(int buildIndex) const;
  int sceneIndexFromName(const std::string& sceneName) const;
  std::string RemoveNumbers(const std::string& text);
  Routine HandleIt(float seconds);

 private:
  std::string LevelKey() const;  // the level name in upper case
  void ShowLoading();
  void ShowBoard();
  void ShowFailed();
};

}  // namespace nr
