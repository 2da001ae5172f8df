/*
 * Chooses the storage backend from the form of the database setting; the connection count matters
 * to PostgreSQL alone.
 */
#include "BoardStore.h"

#include "PostgresBoardStore.h"
#include "SqliteBoardStore.h"

namespace nr::board {

// Searching backwards from position 0 can match only at the start, making this a case-sensitive
// prefix test.
bool IsPostgresUrl(const std::string& database) {
  return database.rfind("postgresql://", 0) == 0 || database.rfind("postgres://", 0) == 0;
}

std::unique_ptr<BoardStore> OpenBoardStore(const std::string& database, int connections) {
  if (IsPostgresUrl(database)) return std::make_unique<PostgresBoardStore>(database, connections);
  return std::make_unique<SqliteBoardStore>(database);
}

}  // namespace nr::board
