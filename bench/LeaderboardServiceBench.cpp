// The leaderboard service under load on loopback: 50 concurrent clients, each making 200
// submissions and 200 reads (a new connection per request, as the game does), on SQLite and on
// PostgreSQL. Counters: requests per second, p50 and p99 latency in milliseconds, and `lost`, the
// players whose stored best differs from the best they submitted (must be 0). PostgreSQL runs when
// NR_BOARD_TEST_PG names a database (bench/run starts a throwaway cluster for it).
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <random>
#include <thread>
#include <vector>

#include "LocalBoardService.h"

namespace {

constexpr int kBenchClients = 50;
constexpr int kBenchEach = 200;

// Both backends run this same load. The PostgreSQL variant reports an error and returns before a
// service is started when no database is named.
void RunBoardLoad(benchmark::State& state, bool postgres) {
  std::string database;
  if (postgres) {
    const char* url = std::getenv("NR_BOARD_TEST_PG");
    if (!url) {
      state.SkipWithError("no PostgreSQL: run through bench/run, which starts a throwaway cluster");
      return;
    }
    database = url;
  }
  nr::board::BoardConfig config = nr::test::TestBoardConfig();
  config.threads = 16;
  nr::test::LocalBoardService service(database, config);
  const std::vector<std::string> boards = {"Truc1", "Truc2", "Boss1"};
  for (auto _ : state) {
    // Clears the store before the clock starts, so bests left by an earlier iteration can't hide a
    // lost one.
    service.store().Clear();
    // Each client writes only its own slot here and in `best`, and neither outer vector is resized
    // while threads run, so no lock is needed.
    std::vector<std::vector<double>> latencies(kBenchClients);
    // 1 << 30 exceeds the largest time drawn, 600000, so the first submission always replaces it.
    std::vector<int> best(kBenchClients, 1 << 30);
    std::atomic<int> failures{0};
    auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kBenchClients; ++c) {
      // `c` is captured by value because the loop goes on changing it. The rest is by reference
      // and outlives the threads, which are joined below.
      clients.emplace_back([&, c] {
        // A fixed seed per client repeats the same submissions on each run with the same standard
        // library.
        std::mt19937 rng(static_cast<unsigned>(c + 1));
        std::uniform_int_distribution<int> ms(31, 600000);
        // Spreads clients by remainder: client 4 gets Truc2. With 50 clients the boards get 17, 17
        // and 16 players.
        const std::string& board = boards[static_cast<size_t>(c) % boards.size()];
        latencies[static_cast<size_t>(c)].reserve(2 * kBenchEach);
        for (int i = 0; i < kBenchEach; ++i) {
          int t = ms(rng);
          // Noted before the request is sent, so a failed submission of the lowest time also shows
          // up as `lost`.
          best[static_cast<size_t>(c)] = std::min(best[static_cast<size_t>(c)], t);
          for (const std::string& path :
               {"/" + board + "-private/add-pipe/player" + std::to_string(c) + "/1/" + std::to_string(t) + "/Name",
                "/" + board + "-public/pipe/0/100"}) {
            httplib::Client http("127.0.0.1", service.port());
            // The client connects inside Get, so the latency includes opening the connection.
            // Failed requests are timed too.
            auto t0 = std::chrono::steady_clock::now();
            auto r = http.Get(path);
            latencies[static_cast<size_t>(c)].push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
            if (!r || r->status != 200) ++failures;
          }
        }
      });
    }
    // The results may be read only once every client has finished.
    for (auto& t : clients) t.join();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    int lost = 0;
    for (int c = 0; c < kBenchClients; ++c) {
      // Asks the store directly, outside the timed span, with a limit well above the 17 players on
      // a board.
      auto entries = service.store().Read(boards[static_cast<size_t>(c) % boards.size()], 0, 1000);
      auto it = std::find_if(entries.begin(), entries.end(),
                             [&](const auto& e) { return e.name == "player" + std::to_string(c); });
      if (it == entries.end() || it->seconds != best[static_cast<size_t>(c)]) ++lost;
    }
    std::vector<double> all;
    for (auto& l : latencies) all.insert(all.end(), l.begin(), l.end());
    // Quantiles are read by index: 20,000 samples put p50 at 10,000 and p99 at 19,800.
    std::sort(all.begin(), all.end());
    state.counters["requests_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["p50_ms"] = all[all.size() / 2];
    state.counters["p99_ms"] = all[all.size() * 99 / 100];
    // The floor keeps a zero median from dividing by zero.
    state.counters["p99_over_p50"] = all[all.size() * 99 / 100] / std::max(all[all.size() / 2], 1e-6);
    state.counters["lost"] = lost;
    state.counters["failed"] = failures.load();
  }
}

void BM_LeaderboardService_SQLite(benchmark::State& state) { RunBoardLoad(state, false); }
void BM_LeaderboardService_PostgreSQL(benchmark::State& state) { RunBoardLoad(state, true); }

// Real time is used because the work happens in other threads, which the main thread's CPU time
// would miss.
BENCHMARK(BM_LeaderboardService_SQLite)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LeaderboardService_PostgreSQL)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
