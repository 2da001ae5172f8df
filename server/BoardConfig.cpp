/*
 * Reads the service's JSON settings into a BoardConfig and refuses values that break its rules.
 * Loading starts from the struct's defaults, overlays the keys the file has, settles where a
 * relative database path points, then runs the same check that configurations built in code can
 * call directly. Faults found here surface as std::runtime_error, and the loader puts the file
 * name in front of them.
 */
#include "BoardConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <stdexcept>

#include "BoardRequest.h"
#include "BoardStore.h"

namespace nr::board {

namespace {

bool IsCodeToken(const std::string& s) {
  if (s.empty() || s.size() > kMaxCodeLength) return false;
  for (char c : s) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

}  // namespace

void CheckBoardConfig(const BoardConfig& config) {
  if (config.port < 0 || config.port > 65535) throw std::runtime_error("\"port\" must be 0 to 65535");
  if (config.threads < 1 || config.threads > 256) throw std::runtime_error("\"threads\" must be 1 to 256");
  if (config.boards.empty()) throw std::runtime_error("\"boards\" names no board");
  std::set<std::string> seen;
  for (const auto& [name, codes] : config.boards) {
    // Board names are reported in errors; codes never are.
    if (!IsCodeToken(codes.privateCode) || !IsCodeToken(codes.publicCode)) {
      throw std::runtime_error("board \"" + name + "\" needs a \"private\" and a \"public\" code of letters, digits, \"-\" or \"_\" (at most 64)");
    }
    // Private and public codes share one set, so a board whose two codes are equal fails as well:
    // the second insert finds the first.
    if (!seen.insert(codes.privateCode).second || !seen.insert(codes.publicCode).second) {
      throw std::runtime_error("board \"" + name + "\" repeats a code; every code must be its own");
    }
  }
}

BoardConfig LoadBoardConfig(const std::string& file) {
  auto fail = [&](const std::string& why) { return std::runtime_error(file + ": " + why); };
  std::ifstream in(file, std::ios::binary);
  if (!in) throw fail("cannot be read");
  // With exceptions turned off, malformed text yields a discarded value, which the next line
  // tests.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw fail("is not a JSON object");
  BoardConfig c;
  try {
    // value() keeps the default when the key is absent but throws when its type is wrong; the
    // catch below turns that into one message.
    c.listen = j.value("listen", c.listen);
    c.port = j.value("port", c.port);
    c.database = j.value("database", c.database);
    c.threads = j.value("threads", c.threads);
    const nlohmann::json& boards = j.at("boards");
    if (!boards.is_object()) throw fail("\"boards\" must be an object of board name -> codes");
    for (const auto& [name, codes] : boards.items()) {
      c.boards[name] = {codes.at("private").get<std::string>(), codes.at("public").get<std::string>()};
    }
  } catch (const nlohmann::json::exception&) {
    throw fail("\"boards\" must map each board to {\"private\": code, \"public\": code}, and the other keys need their types");
  }
  // A connection string must not be joined to a folder. A relative file follows the configuration
  // file, not the working directory: "conf/board.json" with "board.sqlite" gives
  // "conf/board.sqlite".
  if (!IsPostgresUrl(c.database)) {
    std::filesystem::path db(c.database);
    if (db.is_relative()) c.database = (std::filesystem::path(file).parent_path() / db).string();
  }
  try {
    CheckBoardConfig(c);
  } catch (const std::runtime_error& e) {
    throw fail(e.what());
  }
  return c;
}

}  // namespace nr::board
