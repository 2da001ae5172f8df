#pragma once
// The board panel in a small test scene (tests/data/leaderboard/board_panel.json: a canvas with
// the LeaderboardPanel prefab and a button that opens it for "Truc1"), with the game's settings
// pointing at our own service running in the test on a free port.
#include <string>

#include "GameFixture.h"
#include "LocalBoardService.h"
#include "leaderboard/Leader.h"
#include "leaderboard/ScoreManager.h"
#include "platform/core/Runtime.h"
#include "platform/services/LeaderboardClient.h"
#include "platform/services/Settings.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace nr::test {

inline nlohmann::json BoardSettings(const std::string& baseUrl, const board::BoardConfig& config) {
  nlohmann::json boards = nlohmann::json::object();
  for (const auto& [name, codes] : config.boards) boards[name] = {{"private", codes.privateCode}, {"public", codes.publicCode}};
  return {{"leaderboard", {{"baseUrl", baseUrl}, {"connectTimeout", 5}, {"readTimeout", 10}, {"boards", boards}}}};
}

class BoardPanelFixture : public GameFixture {
 protected:
  void SetUp() override {
    game.http().SetWaitForAnswers(true);
    UseSettings(BoardSettings(service.baseUrl(), service.config()));
    LoadTestFile("leaderboard/board_panel.json", "Select", 34);
    Frames(1);
  }
  void UseSettings(const nlohmann::json& j) { game.SetSettings(Settings::FromJson(j)); }

  static constexpr const char* kPanel = "Canvas/LeaderboardPanel";
  Leader& leader() { return *Get<Leader>(kPanel); }
  GameObject& Panel(const std::string& child = "") {
    return *Find(std::string(kPanel) + (child.empty() ? "" : "/" + child));
  }
  bool Shown(const std::string& child) { return Panel(child).activeInHierarchy(); }
  std::string TextOf(const std::string& child) { return Panel(child).GetComponent<Text>()->text; }
  void Click(const std::string& path) { Get<Button>(path)->Click(); }

  // Opens the board from the test scene's button and waits for the answer.
  void OpenBoard() {
    Click("Canvas/Open");
    Seconds(1.2);
  }
  void SubmitAs(const std::string& name) {
    Panel("Box/Entry/Name").GetComponent<InputField>()->SetText(name);
    leader().SubmitScore();
    Seconds(3.2);
  }
  void Seed(const std::string& board, const std::string& id, int buildIndex, int ms, const std::string& shown) {
    service.store().Submit(board, {id, buildIndex, ms, shown, "2026-12-24 19:00:00"});
  }
  // The rows shown, as "name time".
  std::vector<std::string> Rows() {
    std::vector<std::string> out;
    Transform& rows = Panel("Box/List/Rows").transform();
    for (int i = 0; i < rows.childCount(); ++i) {
      GameObject& row = rows.GetChild(i)->gameObject();
      out.push_back(row.transform().GetChild(0)->gameObject().GetComponent<Text>()->text + " " +
                    row.transform().GetChild(1)->gameObject().GetComponent<Text>()->text);
    }
    return out;
  }
  int AddRequests() {
    int n = 0;
    for (const auto& e : game.runtime().events().events())
      if (e["kind"] == "http" && !e.contains("status") && !e.contains("error") &&
          e["url"].get<std::string>().find("/add-pipe/") != std::string::npos)
        ++n;
    return n;
  }

  LocalBoardService service;
};

}  // namespace nr::test
