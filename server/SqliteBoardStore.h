#pragma once
// The SQLite backend: one database file in WAL mode with a busy time-out, so that readers never
// block the writer and a second process on the same file waits instead of failing. One
// connection, used under a lock, with its statements prepared once.
#include <mutex>

#include "BoardStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace nr::board {

class SqliteBoardStore final : public BoardStore {
 public:
  explicit SqliteBoardStore(const std::string& file);
  ~SqliteBoardStore() override;
  SqliteBoardStore(const SqliteBoardStore&) = delete;
  SqliteBoardStore& operator=(const SqliteBoardStore&) = delete;

  void Submit(const std::string& board, const BoardEntry& entry) override;
  std::vector<BoardEntry> Read(const std::string& board, std::int64_t start, std::int64_t count) override;
  void Clear() override;

 private:
  void Exec(const char* sql);
  [[noreturn]] void Fail(const char* what);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* submit_ = nullptr;
  sqlite3_stmt* read_ = nullptr;
  sqlite3_stmt* clear_ = nullptr;
};

}  // namespace nr::board
