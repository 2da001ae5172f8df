/*
 * Runs the board panel as a small polling loop. Choosing a level or submitting a time shows
 * Loading and starts HandleIt, which waits and then asks the client in dl for scores. Update looks
 * for the answer while gs is running and hands over to ShowBoard or ShowFailed, which set gs back
 * to waiting. Of canvas, Loading and Failed, each step shows one and hides the other two.
 * SubmitScore judges a time by the list and the boardShown flag that ShowBoard leaves behind.
 */
#include "leaderboard/Leader.h"

#include <algorithm>
#include <cctype>

#include "leaderboard/LevelTimeFormat.h"
#include "leaderboard/ScoreManager.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/services/LeaderboardClient.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace nr {

namespace {

std::string LowerAscii(std::string s) {
  // The cast matters: tolower is undefined for a negative char, which a non-ASCII byte can be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// An empty string counts as blank too, since all_of is true for an empty range; SubmitScore relies
// on this.
bool IsBlank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

void ShowObject(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

// The lowest qualifying time: shorter runs are not real finishes.
constexpr int kMinBoardTime = 31;
constexpr int kBoardSize = 10;

}  // namespace

void Leader::Reflect(TypeBuilder<Leader>& t) {
  t.Field("lvname", &Leader::lvname)
      .Field("tt", &Leader::tt)
      .Field("canvas", &Leader::canvas)
      .Field("username", &Leader::username)
      .Field("Loading", &Leader::Loading)
      .Field("MyScore", &Leader::MyScore)
      .Field("dl", &Leader::dl)
      .Field("lastChangeCounter", &Leader::lastChangeCounter)
      .Field("boardShown", &Leader::boardShown)
      .Field("gs", &Leader::gs)
      .Field("scoreManager", &Leader::scoreManager)
      .Field("LeaderBoard", &Leader::LeaderBoard)
      .Field("num", &Leader::num)
      .Field("Failed", &Leader::Failed)
      .Field("FailedText", &Leader::FailedText)
      .Field("failedTexts", &Leader::failedTexts)
      .Field("RetryLabel", &Leader::RetryLabel)
      .Field("retryTexts", &Leader::retryTexts)
      .Field("categories", &Leader::categories)
      .Field("category", &Leader::category)
      .Method("LevelSellected", &Leader::LevelSellected)
      .Method("CategorySellected", &Leader::CategorySellected)
      .Method("SubmitScore", &Leader::SubmitScore)
      .Method("Retry", &Leader::Retry);
}

// Builds the stem of the saved keys, so "Rung3" stores its time under "RUNG3score". LevelSellected
// and SubmitScore must build it alike, or the saved time is not found.
std::string Leader::LevelKey() const {
  std::string s = lvname;
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void Leader::ShowLoading() {
  ShowObject(canvas, false);
  ShowObject(Failed, false);
  ShowObject(Loading, true);
}

void Leader::Start() {
  PrefStore& prefs = runtime().prefs();
  std::string stored = prefs.GetString("UserName");
  // A name containing "Player", as SubmitScore generates, is not put in the field. The field left
  // blank then makes SubmitScore keep the stored name.
  if (stored.find("Player") == std::string::npos)
    if (InputField* field = username.get()) field->SetText(stored);
  if (!scoreManager) scoreManager = scene().FindObjectOfType<ScoreManager>(true);
  if (ScoreManager* sm = scoreManager.get()) sm->Reset();
  dl = LeaderboardClient::GetSceneLeaderboard(scene());
  if (LeaderboardClient* c = dl.get()) c->ClearHighScores();
  gs = LeaderState::waiting;
  ShowLoading();
  gs = LeaderState::running;
}

void Leader::LevelSellected(const std::string& t) {
  lvname = t;
  ShowLoading();
  std::string title;
  // The first match wins and the digits give the level: "Rung12" becomes "Chapter 2 - Level 12". A
  // name that matches nothing leaves the old title standing.
  if (t.find("Truc") != std::string::npos) title = "Chapter 1 - Level " + RemoveNumbers(t);
  else if (t.find("Rung") != std::string::npos) title = "Chapter 2 - Level " + RemoveNumbers(t);
  else if (t.find("Nui") != std::string::npos) title = "Chapter 3 - Level " + RemoveNumbers(t);
  else if (t.find("Boss") != std::string::npos) title = "Boss";
  if (!title.empty())
    if (Text* text = tt.get()) text->text = title;
  if (Dropdown* d = category.get()) {
    auto it = std::find(categories.begin(), categories.end(), t);
    // Set without notice, so that following the level does not count as a new choice and come back
    // here through CategorySellected.
    if (it != categories.end()) d->SetValueWithoutNotify(static_cast<int>(it - categories.begin()));
  }
  PrefStore& prefs = runtime().prefs();
  const std::string key = LevelKey() + "score";
  if (!prefs.HasKey(key)) {
    prefs.SetInt(key, 0);
    prefs.Save();
  }
  if (Text* mine = MyScore.get()) mine->text = FormatLevelTime(prefs.GetInt(key));
  if (ScoreManager* sm = scoreManager.get()) sm->Reset();
  dl = LeaderboardClient::GetSceneLeaderboard(scene());
  if (LeaderboardClient* c = dl.get()) c->ClearHighScores();
  StartCoroutine(HandleIt(1));
  gs = LeaderState::running;
}

void Leader::CategorySellected(int index) {
  // An index outside the list, such as -1, is ignored.
  if (index >= 0 && index < static_cast<int>(categories.size())) LevelSellected(categories[static_cast<size_t>(index)]);
}

void Leader::Retry() {
  if (!lvname.empty()) LevelSellected(lvname);
}

// Both dl and lvname are read after the wait, so a level chosen meanwhile is the one requested.
// Setting gs again restarts the polling if Update has gone back to waiting in between.
Routine Leader::HandleIt(float seconds) {
  co_await WaitForSeconds(seconds);
  dl = LeaderboardClient::GetSceneLeaderboard(scene());
  if (LeaderboardClient* c = dl.get()) c->LoadScores(lvname);
  gs = LeaderState::running;
}

void Leader::Update() {
  // Handled before the state check, so Escape closes the board in any state.
  if (const Input* input = runtime().GetService<Input>())
    if (input->GetKeyDown("Escape")) ShowObject(LeaderBoard, false);
  if (gs != LeaderState::running) return;
  LeaderboardClient* c = dl.get();
  // A board is only taken when it is this level's; an answer still on its way for a level chosen
  // before is left to be replaced.
  if (c && c->answered && c->board == lvname) {
    // While a request is still on its way neither branch applies, and the next frame looks again.
    ShowBoard();
  } else if (!c || (c->failed && c->board == lvname)) {
    // No client at all is no board either, once a level has been asked for.
    if (!c && lvname.empty()) return;
    ShowFailed();
  }
}

// Update must have found dl set before calling this, as it is used unchecked. An entry's score
// holds a scene build index, not a result; the time is in seconds. Entries whose index gives no
// name or another level's name are dropped.
void Leader::ShowBoard() {
  LeaderboardClient& c = *dl.get();
  std::vector<LeaderboardEntry> kept;
  const std::string level = LowerAscii(lvname);
  for (LeaderboardEntry& e : c.ToListEntries()) {
    std::string name = NameFromIndex(e.score);
    if (!name.empty() && LowerAscii(name) == level) kept.push_back(std::move(e));
  }
  // Stable, so equal times keep the order in which the client listed them.
  std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) { return a.seconds < b.seconds; });
  if (kept.size() > static_cast<size_t>(kBoardSize)) kept.resize(kBoardSize);
  orderByDescendingResult = std::move(kept);
  boardShown = true;
  if (ScoreManager* sm = scoreManager.get()) {
    sm->Reset();
    // Best first, so a display name seen again (another player, or an old identity) keeps the
    // better time rather than being overwritten by the slower one.
    for (const LeaderboardEntry& e : orderByDescendingResult)
      if (!sm->HasPlayer(e.shortText)) sm->SetScore(e.shortText, "kills", e.seconds);
  }
  ShowObject(Loading, false);
  ShowObject(Failed, false);
  ShowObject(canvas, true);
  c.ClearHighScores();
  gs = LeaderState::waiting;
}

void Leader::ShowFailed() {
  const int lang = runtime().prefs().GetInt("Language");
  auto choose = [lang](const Ref<Text>& widget, const std::vector<std::string>& texts) {
    if (Text* text = widget.get())
      if (lang >= 0 && lang < static_cast<int>(texts.size())) text->text = texts[static_cast<size_t>(lang)];
  };
  choose(FailedText, failedTexts);
  choose(RetryLabel, retryTexts);
  ShowObject(Loading, false);
  ShowObject(canvas, false);
  ShowObject(Failed, true);
  gs = LeaderState::waiting;
}

// Settles the player's name and id first, then decides whether the time may go in. A time that
// does not qualify leaves the panel as it is, but the name and id stay saved.
void Leader::SubmitScore() {
  PrefStore& prefs = runtime().prefs();
  Random& random = runtime().random();
  const std::string level = LevelKey();
  const int t = prefs.GetInt(level + "score");
  std::string typed = username ? username->text() : std::string();
  if (!IsBlank(typed)) {
    prefs.SetString("UserName", typed);
    // A blank field keeps a name stored earlier; one is generated only when there is none.
    prefs.Save();
  } else if (!prefs.HasKey("UserName")) {
    prefs.SetString("UserName", "Player" + std::to_string(random.Range(10000, 9999999)));
    prefs.Save();
  }
  const std::string idKey = "UserId" + level;
  // The id is made once per level and then reused, so later submissions for that level carry the
  // same one.
  if (!prefs.HasKey(idKey)) {
    prefs.SetString(idKey, idKey + std::to_string(random.Range(10000, 9999999)));
    prefs.Save();
  }
  bool qualifies;
  // Before any board has been shown, every time from 1 up goes in. A full board takes 31 up to its
  // slowest time, ties included: with 95 slowest, 95 passes and 96 does not. A shorter board has
  // no upper limit.
  if (!boardShown) {
    qualifies = t >= 1;
  } else if (orderByDescendingResult.size() >= static_cast<size_t>(kBoardSize)) {
    int slowest = 0;
    for (const LeaderboardEntry& e : orderByDescendingResult) slowest = std::max(slowest, e.seconds);
    qualifies = t >= kMinBoardTime && t <= slowest;
  } else {
    qualifies = t >= kMinBoardTime;
  }
  if (!qualifies) return;
  LeaderboardClient* c = LeaderboardClient::GetSceneLeaderboard(scene());
  dl = c;
  if (!c) return;
  // The level also goes along as its build index, the form that ShowBoard turns back into a name.
  c->AddScore(lvname, prefs.GetString(idKey), sceneIndexFromName(LowerAscii(lvname)), t, prefs.GetString("UserName"));
  ShowObject(canvas, false);
  ShowObject(Failed, false);
  ShowObject(Loading, true);
  // gs is left alone here: if it is waiting, Update stays idle until HandleIt has sent the
  // request.
  StartCoroutine(HandleIt(3));
}

// Cuts the folders and the extension off the scene's path, so "a/b/Rung3.x" gives "Rung3". An
// unknown index with an empty path gives an empty name.
std::string Leader::NameFromIndex(int buildIndex) const {
  std::string path = runtime().ScenePathByBuildIndex(buildIndex);
  if (path.empty()) return {};
  std::size_t slash = path.find_last_of('/');
  std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
  std::size_t dot = file.find_last_of('.');
  return dot == std::string::npos ? file : file.substr(0, dot);
}

// Compares without regard to case and returns the first match, or -1 when no scene in the build
// list has the name.
int Leader::sceneIndexFromName(const std::string& sceneName) const {
  const std::string wanted = LowerAscii(sceneName);
  for (const auto& [index, entry] : runtime().buildList().entries()) {
    if (LowerAscii(NameFromIndex(index)) == wanted) return index;
  }
  return -1;
}

// Despite the name it keeps the digits and drops the rest: "Rung07" gives "7", and no digits give
// "0". The value is also left in num, so the method cannot be const.
std::string Leader::RemoveNumbers(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c >= '0' && c <= '9') digits.push_back(c);
  // More digits than an int holds (never a level name) read as 0 rather than overflowing.
  num = (digits.empty() || digits.size() > 9) ? 0 : std::stoi(digits);
  return std::to_string(num);
}

}  // namespace nr
