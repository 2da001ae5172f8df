// The service over HTTP on both storage backends. The PostgreSQL cases run under
// tests/server/with_postgres.sh, which starts a throwaway cluster and names it in NR_BOARD_TEST_PG;
// run alone they skip.
#include <gtest/gtest.h>
#include <httplib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "LocalBoardService.h"

namespace nr::board {
namespace {

// Sends real HTTP requests to an in-process board service and runs the same cases against SQLite
// and PostgreSQL. The backend name is the test parameter: this function turns it into a database
// address, empty for SQLite and also when the PostgreSQL variable is unset, and SetUp skips in the
// latter case. Each test gets its own service and client, and the helpers build the private path
// for writing and the public one for reading. A separate SQLite-only test at the end breaks the
// storage on purpose.
std::string Database(const std::string& backend) {
  if (backend == "SQLite") return {};
  const char* url = std::getenv("NR_BOARD_TEST_PG");
  return url ? url : "";
}

class BoardServiceTest : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    // The check comes first because an empty address means SQLite further down, and a PostgreSQL
    // case would then quietly test the wrong backend.
    if (GetParam() == "Postgres" && Database("Postgres").empty()) {
      GTEST_SKIP() << "PostgreSQL cases run under tests/server/with_postgres.sh (ctest: server_postgres)";
    }
    service = std::make_unique<test::LocalBoardService>(Database(GetParam()));
    // The port is known only once the service is running, so the client is made second.
    client = std::make_unique<httplib::Client>("127.0.0.1", service->port());
  }

  int Status(const std::string& path) {
    auto r = client->Get(path);
    // -1 stands for no answer at all, which no HTTP status can equal.
    return r ? r->status : -1;
  }
  std::string Body(const std::string& path) {
    auto r = client->Get(path);
    // A failed expectation does not stop the test; the caller still gets the error body or an
    // empty string to compare.
    EXPECT_TRUE(r && r->status == 200) << path;
    return r ? r->body : "";
  }
  // The name and text go into the path as they are, so callers must escape them, as in
  // "Oruku%20Two".
  void Add(const std::string& board, const std::string& name, int score, int ms, const std::string& text) {
    EXPECT_EQ(Status("/" + board + "-private/add-pipe/" + name + "/" + std::to_string(score) + "/" +
                     std::to_string(ms) + "/" + text),
              200);
  }
  std::string ReadBoard(const std::string& board, int start = 0, int count = 100) {
    return Body("/" + board + "-public/pipe/" + std::to_string(start) + "/" + std::to_string(count));
  }

  // Members are destroyed in reverse order, so the client goes before the service it is connected
  // to.
  std::unique_ptr<test::LocalBoardService> service;
  std::unique_ptr<httplib::Client> client;
};

TEST_P(BoardServiceTest, KeepsEachNamesBestTimeAndAnswersBestFirst) {
  Add("Truc1", "UserIdTruc1a", 1, 70000, "Mai");
  Add("Truc1", "UserIdTruc1b", 1, 50000, "Oruku%20Two");
  Add("Truc1", "UserIdTruc1a", 1, 90000, "Mai");    // slower: ignored
  Add("Truc1", "UserIdTruc1b", 1, 40000, "Renamed");  // faster: replaces the entry, text and all
  Add("Truc2", "UserIdTruc2a", 2, 1000, "Other");     // another board
  // Fastest first: 40000 before 70000. The date is compared too, so this relies on
  // LocalBoardService giving a fixed time.
  EXPECT_EQ(ReadBoard("Truc1"),
            "UserIdTruc1b|1|40000|Renamed|2026-12-24 20:00:00\n"
            "UserIdTruc1a|1|70000|Mai|2026-12-24 20:00:00\n");
  // Start counts from zero, so 1 skips the fastest entry, and asking for five when one is left
  // returns just that one.
  EXPECT_EQ(ReadBoard("Truc1", 1, 5), "UserIdTruc1a|1|70000|Mai|2026-12-24 20:00:00\n");
  EXPECT_EQ(ReadBoard("Truc1", 0, 1), "UserIdTruc1b|1|40000|Renamed|2026-12-24 20:00:00\n");
  EXPECT_EQ(ReadBoard("Truc2"), "UserIdTruc2a|2|1000|Other|2026-12-24 20:00:00\n");
  // A known board without entries answers 200 with an empty body, since Body would report any
  // other status.
  EXPECT_EQ(ReadBoard("Boss1"), "");
}

TEST_P(BoardServiceTest, BadRequestsAre4xxAndChangeNothing) {
  Add("Truc1", "keep", 1, 5000, "Keep");
  const std::string before = ReadBoard("Truc1");
  struct Case {
    std::string path;
    int status;
  } cases[] = {
      {"/Truc1-private/add-pipe/keep/1/abc/Keep", 400},
      {"/Truc1-private/add-pipe/keep/1/1/a%7Cb", 400},
      {"/Truc1-private/add-pipe/keep/1/1/a%0Ab", 400},
      {"/Truc1-private/add-pipe/keep%2F..%2F/1/1/x", 400},
      {"/Truc1-private/add-pipe/" + std::string(200, 'x') + "/1/1/x", 400},
      {"/Truc1-private/add-pipe/keep/1/1", 400},
      {"/Truc1-private/add-pipe/keep'%3B%20DROP%20TABLE%20entries%3B--/1/9999/x", 200},  // stored as a plain name
      {"/Truc1-public/add-pipe/keep/1/1/x", 404},     // the public code cannot write
      {"/Truc1-private/pipe/0/10", 404},              // nor the private one read
      {"/nosuchcode/add-pipe/keep/1/1/x", 404},
      {"/nosuchcode/pipe/0/10", 404},
      {"/../Truc1-public/pipe/0/10", 404},
      {"/Truc1-public/pipe/0/0", 400},
      {"/" + std::string(9000, 'a'), 414},            // past the request line limit
  };
  // The path is cut to 80 characters in the message because one of them is 9000 long.
  for (const Case& c : cases) EXPECT_EQ(Status(c.path), c.status) << c.path.substr(0, 80);
  httplib::Params none;
  // The same path would be a valid write as a GET, so only the method can cause the 405.
  auto posted = client->Post("/Truc1-private/add-pipe/keep/1/1/x", "", "text/plain");
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->status, 405);
  // Only the harmless odd name was added; "keep" still holds its time.
  std::string after = ReadBoard("Truc1");
  // The odd name's 9999 is slower than 5000 and sorts after it, so the earlier answer must remain
  // as an unchanged prefix.
  EXPECT_EQ(after.substr(0, before.size()), before);
  EXPECT_NE(after.find("keep'; DROP TABLE entries;--|1|9999|x|"), std::string::npos);
}

// Eight clients send 25 times each, 200 requests in all, and every name must end up with its own
// fastest time.
TEST_P(BoardServiceTest, ConcurrentSubmissionsKeepEveryBest) {
  constexpr int kClients = 8, kEach = 25;
  std::vector<std::thread> threads;
  for (int c = 0; c < kClients; ++c) {
    threads.emplace_back([this, c] {
      // Each thread has its own client, so the requests really overlap at the service instead of
      // sharing one connection.
      httplib::Client cl("127.0.0.1", service->port());
      for (int i = 0; i < kEach; ++i) {
        // Client 3 starts at 99997 and ends at 100000 - 24 * 7 - 3 = 99829, the value the check
        // below rebuilds. Every request should therefore replace the one before.
        int ms = 100000 - i * 7 - c;  // each client improves on itself
        auto r = cl.Get("/Truc1-private/add-pipe/p" + std::to_string(c) + "/1/" + std::to_string(ms) + "/t");
        EXPECT_TRUE(r && r->status == 200);
      }
    });
  }
  // All threads must finish before the read, or a last and best time could still be on its way.
  for (auto& t : threads) t.join();
  std::string all = ReadBoard("Truc1");
  for (int c = 0; c < kClients; ++c) {
    std::string line = "p" + std::to_string(c) + "|1|" + std::to_string(100000 - (kEach - 1) * 7 - c) + "|t|";
    EXPECT_NE(all.find(line), std::string::npos) << line;
  }
}

TEST_P(BoardServiceTest, ADatabaseRestartCostsNoRequest) {
  const char* restart = std::getenv("NR_BOARD_TEST_PG_RESTART");
  // The restart command comes from the environment, so this case also skips on PostgreSQL when the
  // variable is not set.
  if (GetParam() != "Postgres" || !restart) GTEST_SKIP() << "a PostgreSQL case (the server is restarted under the service)";
  Add("Truc1", "before", 1, 1000, "t");
  // The command's output is discarded, and a non-zero exit ends the test, since the requests after
  // it would prove nothing.
  ASSERT_EQ(std::system((std::string(restart) + " >/dev/null 2>&1").c_str()), 0);
  // Every pooled connection is broken now; each is reset on its next use.
  for (int i = 0; i < 8; ++i) Add("Truc1", "after" + std::to_string(i), 1, 2000 + i, "t");
  // One entry from before the restart and eight from after it, read directly from the store rather
  // than over HTTP.
  EXPECT_EQ(service->store().Read("Truc1", 0, 100).size(), 9u);
}

// The strings must match those compared in Database and SetUp. They also become the suffix of each
// test name, so one backend can be selected with a filter.
INSTANTIATE_TEST_SUITE_P(Backends, BoardServiceTest, ::testing::Values("SQLite", "Postgres"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace nr::board

namespace nr::board {
namespace {

// A store that fails (here: its table dropped behind its back) is a 503, never a false success.
TEST(BoardServiceStorage, AFailingStoreIsA503) {
  // Made without a database address, the service uses a SQLite file, which the test can open
  // through a second connection.
  test::LocalBoardService service;
  httplib::Client client("127.0.0.1", service.port());
  // A first successful write shows that the 503 answers below come from the dropped table and not
  // from a service that never worked.
  ASSERT_EQ(client.Get("/Truc1-private/add-pipe/a/1/5/t")->status, 200);
  sqlite3* other = nullptr;
  const std::string file = service.databaseFile();
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DROP TABLE entries", nullptr, nullptr, nullptr), SQLITE_OK);
  // Closed before the next request so that this connection cannot hold a lock that would cause the
  // failure instead.
  sqlite3_close(other);
  // 4 beats the stored 5, so this would be a real improvement to save. The read on the next line
  // must fail as well, rather than show an empty board.
  EXPECT_EQ(client.Get("/Truc1-private/add-pipe/a/1/4/t")->status, 503);
  EXPECT_EQ(client.Get("/Truc1-public/pipe/0/10")->status, 503);
}

}  // namespace
}  // namespace nr::board
