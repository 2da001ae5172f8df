/*
 * Keeps one row for each board and name in a SQLite table, through three statements that the
 * constructor prepares and the public methods reuse. The constructor opens the file, configures
 * the connection, creates the table and only then prepares, because preparing looks the table up.
 * Submit, Read and Clear each hold the mutex while they run their statement, and reset it before
 * they return or throw a StoreError.
 */
#include "SqliteBoardStore.h"

#include <sqlite3.h>

namespace nr::board {

namespace {

constexpr const char* kSqliteSchema =
    "CREATE TABLE IF NOT EXISTS entries ("
    " board TEXT NOT NULL, name TEXT NOT NULL, score INTEGER NOT NULL, seconds INTEGER NOT NULL,"
    " short_text TEXT NOT NULL, entry_date TEXT NOT NULL, PRIMARY KEY (board, name));"
    "CREATE INDEX IF NOT EXISTS entries_rank ON entries (board, seconds, entry_date, name);";

// Keeps the old row unless the new time is strictly better.
constexpr const char* kSqliteSubmit =
    "INSERT INTO entries (board, name, score, seconds, short_text, entry_date) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
    " ON CONFLICT (board, name) DO UPDATE SET score = excluded.score, seconds = excluded.seconds,"
    " short_text = excluded.short_text, entry_date = excluded.entry_date"
    " WHERE excluded.seconds < entries.seconds";

// Date and name break ties between equal times, so that pages follow one fixed order: start 10 and
// count 5 give the 11th to the 15th row.
constexpr const char* kSqliteRead =
    "SELECT name, score, seconds, short_text, entry_date FROM entries WHERE board = ?1"
    " ORDER BY seconds, entry_date, name LIMIT ?2 OFFSET ?3";

std::string ColumnText(sqlite3_stmt* s, int i) {
  const unsigned char* t = sqlite3_column_text(s, i);
  // The byte count is asked for after the text, so that it matches the converted value; a text
  // with a zero byte inside keeps its full length.
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
}

void BindText(sqlite3_stmt* s, int i, const std::string& v) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive this call.
  sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

}  // namespace

SqliteBoardStore::SqliteBoardStore(const std::string& file) {
  if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
    // A failed open can still leave a handle, which holds the message and has to be closed, so the
    // message is copied first.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("cannot open the SQLite database " + file + ": " + why);
  }
  sqlite3_busy_timeout(db_, 5000);
  Exec("PRAGMA journal_mode=WAL");
  Exec("PRAGMA synchronous=NORMAL");
  Exec(kSqliteSchema);
  if (sqlite3_prepare_v2(db_, kSqliteSubmit, -1, &submit_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, kSqliteRead, -1, &read_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, "DELETE FROM entries", -1, &clear_, nullptr) != SQLITE_OK) {
    Fail("cannot prepare the statements");
  }
}

SqliteBoardStore::~SqliteBoardStore() {
  sqlite3_finalize(submit_);
  sqlite3_finalize(read_);
  sqlite3_finalize(clear_);
  sqlite3_close(db_);
}

void SqliteBoardStore::Fail(const char* what) {
  // The message belongs to the connection, so it is copied before the handles are released.
  std::string why = std::string(what) + ": " + sqlite3_errmsg(db_);
  if (submit_ == nullptr || read_ == nullptr || clear_ == nullptr) {
    // Still in the constructor: nothing else will release the handles.
    sqlite3_finalize(submit_);
    sqlite3_finalize(read_);
    sqlite3_finalize(clear_);
    sqlite3_close(db_);
    submit_ = read_ = clear_ = nullptr;
    db_ = nullptr;
  }
  throw StoreError("SQLite: " + why);
}

// Closes the connection on failure, which fits only the constructor's calls, made before any
// statement exists.
void SqliteBoardStore::Exec(const char* sql) {
  char* err = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &err) != SQLITE_OK) {
    std::string why = err ? err : "failed";
    sqlite3_free(err);
    sqlite3_close(db_);
    db_ = nullptr;
    throw StoreError("SQLite: " + why);
  }
}

void SqliteBoardStore::Submit(const std::string& board, const BoardEntry& e) {
  std::lock_guard lock(mutex_);
  sqlite3_reset(submit_);
  BindText(submit_, 1, board);
  BindText(submit_, 2, e.name);
  sqlite3_bind_int64(submit_, 3, e.score);
  sqlite3_bind_int64(submit_, 4, e.seconds);
  BindText(submit_, 5, e.text);
  BindText(submit_, 6, e.date);
  // A time that is no better also ends in SQLITE_DONE: with 90 stored, 90 or 95 changes nothing,
  // while 80 replaces the whole row, even if its score is lower.
  int rc = sqlite3_step(submit_);
  sqlite3_reset(submit_);
  if (rc != SQLITE_DONE) throw StoreError(std::string("SQLite: cannot store the entry: ") + sqlite3_errstr(rc));
}

std::vector<BoardEntry> SqliteBoardStore::Read(const std::string& board, std::int64_t start, std::int64_t count) {
  std::lock_guard lock(mutex_);
  sqlite3_reset(read_);
  BindText(read_, 1, board);
  sqlite3_bind_int64(read_, 2, count);
  sqlite3_bind_int64(read_, 3, start);
  std::vector<BoardEntry> out;
  int rc;
  while ((rc = sqlite3_step(read_)) == SQLITE_ROW) {
    out.push_back({ColumnText(read_, 0), sqlite3_column_int64(read_, 1), sqlite3_column_int64(read_, 2),
                   ColumnText(read_, 3), ColumnText(read_, 4)});
  }
  // The reset ends the read transaction before the result is judged; rows gathered before an error
  // are dropped by the throw.
  sqlite3_reset(read_);
  if (rc != SQLITE_DONE) throw StoreError(std::string("SQLite: cannot read the board: ") + sqlite3_errstr(rc));
  return out;
}

void SqliteBoardStore::Clear() {
  std::lock_guard lock(mutex_);
  int rc = sqlite3_step(clear_);
  sqlite3_reset(clear_);
  if (rc != SQLITE_DONE) throw StoreError(std::string("SQLite: cannot clear: ") + sqlite3_errstr(rc));
}

}  // namespace nr::board
