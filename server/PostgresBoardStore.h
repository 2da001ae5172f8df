#pragma once
// The PostgreSQL backend, for several service instances sharing one database. A small pool of
// connections (each request borrows one); every statement is prepared on each connection once.
// A connection found broken is reset once before the request is given up.
#include <condition_variable>
#include <mutex>

#include "BoardStore.h"

struct pg_conn;

namespace nr::board {

class PostgresBoardStore final : public BoardStore {
 public:
  PostgresBoardStore(const std::string& url, int connections);
  ~PostgresBoardStore() override;
  PostgresBoardStore(const PostgresBoardStore&) = delete;
  PostgresBoardStore& operator=(const PostgresBoardStore&) = delete;

  void Submit(const std::string& board, const BoardEntry& entry) override;
  std::vector<BoardEntry> Read(const std::string& board, std::int64_t start, std::int64_t count) override;
  void Clear() override;

 private:
  class Lease;
  pg_conn* Borrow();
  void Return(pg_conn* c);

  std::mutex mutex_;
  std::condition_variable available_;
  std::vector<pg_conn*> idle_;
  std::vector<pg_conn*> all_;
};

}  // namespace nr::board
