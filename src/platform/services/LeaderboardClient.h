#pragma once
// The scene's leaderboard client: one per scene, on an object of its own. It adds entries to the
// leaderboard service and loads a board's entries, over the runtime's HttpService, and keeps the
// last board loaded as its high-score text, which the game polls and clears.
//
// The service's base address, time-outs and the access codes come from the service settings:
//   leaderboard.baseUrl                        "http://host:port/" (the codes follow it)
//   leaderboard.connectTimeout / readTimeout   seconds (5 and 10)
//   leaderboard.boards.<board>.private         the write code (a secret: never logged or shown)
//   leaderboard.boards.<board>.public          the read code
// One board per level, so a level's best ten always lie within the 100 entries the game reads.
// Requests are "http" events whose URL shows "<private>" in place of the write code.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/services/LeaderboardAnswer.h"

namespace nr {

class Scene;

class LeaderboardClient : public Component {
  NR_COMPONENT(LeaderboardClient, Component)

 public:
  static void Reflect(TypeBuilder<LeaderboardClient>& t);

  // The scene's client (active or not), or null: then the game has no board.
  static LeaderboardClient* GetSceneLeaderboard(const Scene& scene);

  // The last board loaded, as the service answered it; empty until then.
  std::string highScores;
  // The board whose answer highScores holds, and whether that answer came: with `answered` set,
  // an empty highScores is an empty board, not one still on its way.
  std::string board;
  bool answered = false;
  // The last load got no usable answer (no settings for the board, no connection, a time-out, an
  // error status); cleared by the next load.
  bool failed = false;

  // One GET that adds (or improves) an entry; the answer is not waited for. The name and text lose
  // "/", "|" and control characters and every field is escaped. Returns false (and logs why) when
  // the settings name no service or no write code for the board.
  bool AddScore(const std::string& boardName, const std::string& playerName, int score, int seconds,
                const std::string& shortText);
  // One GET for the board's first 100 entries; the answer replaces highScores. Only the newest
  // load's answer is kept.
  void LoadScores(const std::string& boardName);
  // Forgets the last answer (board, failure and all) so that it is used once.
  void ClearHighScores();
  std::vector<LeaderboardEntry> ToListEntries() const { return ParseLeaderboardAnswer(highScores); }

  void OnDestroy() override;

  // What the name and text fields become before escaping (tests and the panel's preview).
  static std::string CleanField(const std::string& s);
  static std::string EscapePathField(const std::string& s);

 private:
  struct Alive {
    bool alive = true;
  };
  struct Service {
    std::string base;
    double connectTimeout = 5, readTimeout = 10;
  };
  bool FindService(Service& out);
  std::string Code(const std::string& boardName, const char* role) const;

  std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
  unsigned loadSerial_ = 0;
};

}  // namespace nr
