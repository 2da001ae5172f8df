/*
 * Keeps board entries in a PostgreSQL table, reached through a fixed pool of connections opened by
 * the constructor. Each store call leases one connection, runs a prepared statement on it and
 * gives it back when the lease ends; when none is idle, the caller waits. all_ owns the
 * connections, while idle_ lists those free to borrow and is guarded by mutex_ once the store is
 * in use.
 */
#include "PostgresBoardStore.h"

#include <libpq-fe.h>

#include <functional>
#include <memory>

namespace nr::board {

namespace {

// Several instances may start together: the advisory lock makes the schema's creation one at a time.
constexpr const char* kPgSchema =
    "BEGIN;"
    "SELECT pg_advisory_xact_lock(7316201);"
    "CREATE TABLE IF NOT EXISTS entries ("
    " board TEXT NOT NULL, name TEXT NOT NULL, score BIGINT NOT NULL, seconds BIGINT NOT NULL,"
    " short_text TEXT NOT NULL, entry_date TEXT NOT NULL, PRIMARY KEY (board, name));"
    "CREATE INDEX IF NOT EXISTS entries_rank ON entries (board, seconds, entry_date, name);"
    "COMMIT;";

// The comparison happens inside the one statement, so simultaneous submissions cannot overwrite a
// better time. With 90 seconds stored, 85 replaces the whole row, while 90 or 95 changes nothing,
// whatever the score.
constexpr const char* kPgSubmit =
    "INSERT INTO entries (board, name, score, seconds, short_text, entry_date) VALUES ($1, $2, $3, $4, $5, $6)"
    " ON CONFLICT (board, name) DO UPDATE SET score = excluded.score, seconds = excluded.seconds,"
    " short_text = excluded.short_text, entry_date = excluded.entry_date"
    " WHERE excluded.seconds < entries.seconds";

// The sort follows the entries_rank index. The name, unique within a board, settles the last ties,
// so the order is fully determined from page to page.
constexpr const char* kPgRead =
    "SELECT name, score, seconds, short_text, entry_date FROM entries WHERE board = $1"
    " ORDER BY seconds, entry_date, name LIMIT $2 OFFSET $3";

using PgResult = std::unique_ptr<PGresult, decltype(&PQclear)>;

// libpq messages end in a line feed and may span several lines; errors here are kept to one.
std::string OneLine(const char* message) {
  std::string s = message ? message : "unknown error";
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  for (char& c : s) {
    if (c == '\n') c = ' ';
  }
  return s;
}

bool ResultOk(const PGresult* r) {
  ExecStatusType st = PQresultStatus(r);
  return st == PGRES_COMMAND_OK || st == PGRES_TUPLES_OK;
}

// Prepared statements belong to a session, so each connection needs its own, and needs them again
// after a reset. The table must already exist. No parameter types are given: the server infers
// them, which lets numbers travel as text.
void PrepareAll(PGconn* c) {
  const std::pair<const char*, const char*> statements[] = {
      {"nr_submit", kPgSubmit}, {"nr_read", kPgRead}, {"nr_clear", "DELETE FROM entries"}};
  for (const auto& [name, sql] : statements) {
    PgResult r(PQprepare(c, name, sql, 0, nullptr), &PQclear);
    if (!ResultOk(r.get())) throw StoreError("PostgreSQL: cannot prepare " + std::string(name) + ": " + OneLine(PQerrorMessage(c)));
  }
}

PGconn* Connect(const std::string& url) {
  PGconn* c = PQconnectdb(url.c_str());
  if (PQstatus(c) != CONNECTION_OK) {
    // libpq's message names the host and the failure, never the password.
    std::string why = OneLine(PQerrorMessage(c));
    // A failed attempt still returns an object to free. The message was copied first because it
    // lives inside that object.
    PQfinish(c);
    throw StoreError("PostgreSQL: cannot connect: " + why);
  }
  return c;
}

// Runs a prepared statement with text parameters; one reset and retry when the connection broke.
PgResult RunPrepared(PGconn* c, const char* name, const std::vector<std::string>& params) {
  std::vector<const char*> values;
  for (const std::string& p : params) values.push_back(p.c_str());
  for (int attempt = 0; attempt < 2; ++attempt) {
    PgResult r(PQexecPrepared(c, name, static_cast<int>(values.size()), values.data(), nullptr, nullptr, 0), &PQclear);
    if (ResultOk(r.get())) return r;
    // If the connection is still up, the statement itself failed and is not retried.
    if (PQstatus(c) == CONNECTION_OK || attempt == 1) {
      throw StoreError("PostgreSQL: " + std::string(name) + " failed: " + OneLine(PQerrorMessage(c)));
    }
    // Repeating is harmless even if the first attempt took effect before the connection broke: an
    // equal time does not replace the stored row, and reads and clears can run twice.
    PQreset(c);
    if (PQstatus(c) != CONNECTION_OK) break;
    PrepareAll(c);
  }
  throw StoreError("PostgreSQL: the connection was lost: " + OneLine(PQerrorMessage(c)));
}

}  // namespace

// Ties a borrowed connection to a scope, so it returns to the pool even when a statement throws.
// Copying is barred because a copy would return the same connection twice.
class PostgresBoardStore::Lease {
 public:
  explicit Lease(PostgresBoardStore& s) : store_(s), conn_(s.Borrow()) {}
  ~Lease() { store_.Return(conn_); }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;
  PGconn* get() const { return conn_; }

 private:
  PostgresBoardStore& store_;
  PGconn* conn_;
};

PostgresBoardStore::PostgresBoardStore(const std::string& url, int connections) {
  if (connections < 1) connections = 1;
  try {
    for (int i = 0; i < connections; ++i) {
      all_.push_back(Connect(url));
      // The first connection creates the schema before anything is prepared, since preparing needs
      // the table.
      if (i == 0) {
        PgResult r(PQexec(all_[0], kPgSchema), &PQclear);
        if (!ResultOk(r.get())) throw StoreError("PostgreSQL: cannot create the schema: " + OneLine(PQerrorMessage(all_[0])));
      }
      PrepareAll(all_.back());
    }
  } catch (...) {
    // The destructor does not run when a constructor throws, so the connections opened so far are
    // closed here.
    for (PGconn* c : all_) PQfinish(c);
    throw;
  }
  idle_ = all_;
}

// Closes borrowed connections too, so no call may still be running.
PostgresBoardStore::~PostgresBoardStore() {
  for (PGconn* c : all_) PQfinish(c);
}

PGconn* PostgresBoardStore::Borrow() {
  std::unique_lock lock(mutex_);
  // The condition is tested under the lock and again after each wake-up, so back() never meets an
  // empty list.
  available_.wait(lock, [&] { return !idle_.empty(); });
  PGconn* c = idle_.back();
  idle_.pop_back();
  return c;
}

void PostgresBoardStore::Return(PGconn* c) {
  {
    std::lock_guard lock(mutex_);
    idle_.push_back(c);
  }
  // Notified after the lock is released, so the woken thread need not wait for it.
  available_.notify_one();
}

void PostgresBoardStore::Submit(const std::string& board, const BoardEntry& e) {
  Lease lease(*this);
  RunPrepared(lease.get(), "nr_submit",
              {board, e.name, std::to_string(e.score), std::to_string(e.seconds), e.text, e.date});
}

std::vector<BoardEntry> PostgresBoardStore::Read(const std::string& board, std::int64_t start, std::int64_t count) {
  Lease lease(*this);
  // The statement takes the limit before the offset, the reverse of this method's own parameters.
  PgResult r = RunPrepared(lease.get(), "nr_read", {board, std::to_string(count), std::to_string(start)});
  std::vector<BoardEntry> out;
  int rows = PQntuples(r.get());
  out.reserve(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    // Values arrive as text owned by the result, so they are copied or converted while r is alive.
    out.push_back({PQgetvalue(r.get(), i, 0), std::stoll(PQgetvalue(r.get(), i, 1)), std::stoll(PQgetvalue(r.get(), i, 2)),
                   PQgetvalue(r.get(), i, 3), PQgetvalue(r.get(), i, 4)});
  }
  return out;
}

void PostgresBoardStore::Clear() {
  Lease lease(*this);
  RunPrepared(lease.get(), "nr_clear", {});
}

}  // namespace nr::board
