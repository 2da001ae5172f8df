#pragma once
// The service's configuration file (JSON; see docs/leaderboard-service.md):
//   { "listen": "127.0.0.1", "port": 8787, "database": "board.sqlite", "threads": 8,
//     "boards": { "Truc1": { "private": "...", "public": "..." }, ... } }
// "database" is a SQLite file (relative to the configuration file's folder) or a
// "postgresql://" connection string. Codes are tokens of letters, digits, "-" and "_"; every code
// names one board and one role, so no code may repeat.
#include <map>
#include <string>

namespace nr::board {

struct BoardCodes {
  std::string privateCode;
  std::string publicCode;
};

struct BoardConfig {
  std::string listen = "127.0.0.1";
  int port = 8787;
  std::string database = "board.sqlite";
  int threads = 8;
  std::map<std::string, BoardCodes> boards;  // board name -> codes
};

// Throws std::runtime_error with one line naming the file and the fault.
BoardConfig LoadBoardConfig(const std::string& file);
// Checks a configuration built in code (tests) the same way.
void CheckBoardConfig(const BoardConfig& config);

}  // namespace nr::board
