#pragma once
// Where the boards' entries live. Each board keeps one entry per player name: its best (lowest)
// seconds, with the score, text and date of that best submission. Reads list a board's entries
// best first (ties: the earlier date, then the name). Two backends share this interface: SQLite
// (one file, the default) and PostgreSQL (several service instances on one database).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace nr::board {

struct BoardEntry {
  std::string name;
  std::int64_t score = 0;
  std::int64_t seconds = 0;
  std::string text;
  std::string date;  // UTC, "YYYY-MM-DD HH:MM:SS"
};

// The storage failed (cannot open, lost connection, full disk); the request is answered 503.
class StoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BoardStore {
 public:
  virtual ~BoardStore() = default;
  // Stores the entry unless the name already holds an equal or better time on that board.
  virtual void Submit(const std::string& board, const BoardEntry& entry) = 0;
  virtual std::vector<BoardEntry> Read(const std::string& board, std::int64_t start, std::int64_t count) = 0;
  // Removes every entry (tests and benchmarks start from an empty store).
  virtual void Clear() = 0;
};

// Opens the store named by `database`: a "postgresql://" (or "postgres://") connection string
// opens PostgreSQL with up to `connections` connections; anything else is a SQLite file path.
// Creates the schema when missing. Throws StoreError with a one-line reason that never repeats
// the connection string (it may hold a password).
std::unique_ptr<BoardStore> OpenBoardStore(const std::string& database, int connections);
bool IsPostgresUrl(const std::string& database);

}  // namespace nr::board
