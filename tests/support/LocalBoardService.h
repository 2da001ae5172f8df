#pragma once
// Our leaderboard service, running inside a test on 127.0.0.1 on a free port, on SQLite (a file
// in a fresh temporary folder) or on PostgreSQL (the connection string given). The store starts
// empty. Boards "Truc1", "Truc2", "Boss1" have the codes "<board>-private" and "<board>-public"
// unless the test gives its own configuration.
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>

#include "BoardConfig.h"
#include "BoardServer.h"
#include "BoardService.h"
#include "BoardStore.h"

namespace nr::test {

inline board::BoardConfig TestBoardConfig(std::initializer_list<const char*> boards = {"Truc1", "Truc2", "Boss1"}) {
  board::BoardConfig c;
  c.threads = 4;
  for (const char* b : boards) c.boards[b] = {std::string(b) + "-private", std::string(b) + "-public"};
  return c;
}

class LocalBoardService {
 public:
  // `database` empty: a SQLite file in a temporary folder.
  explicit LocalBoardService(std::string database = {}, board::BoardConfig config = TestBoardConfig())
      : config_(std::move(config)) {
    if (database.empty()) {
      std::random_device rd;
      dir_ = std::filesystem::temp_directory_path() / ("nr-board-" + std::to_string(rd()) + std::to_string(rd()));
      std::filesystem::create_directories(dir_);
      database = (dir_ / "board.sqlite").string();
      file_ = database;
    }
    store_ = board::OpenBoardStore(database, config_.threads);
    store_->Clear();
    service_ = std::make_unique<board::BoardService>(config_, *store_, [] { return std::string("2026-12-24 20:00:00"); });
    server_ = std::make_unique<board::BoardServer>(*service_, config_.threads);
    port_ = server_->Bind("127.0.0.1", 0);
    thread_ = std::thread([this] { server_->Run(); });
  }
  ~LocalBoardService() {
    server_->Stop();
    thread_.join();
    server_.reset();
    service_.reset();
    store_.reset();
    if (!dir_.empty()) {
      std::error_code ec;
      std::filesystem::remove_all(dir_, ec);
    }
  }
  LocalBoardService(const LocalBoardService&) = delete;
  LocalBoardService& operator=(const LocalBoardService&) = delete;

  int port() const { return port_; }
  // The SQLite file, when the service runs on one.
  const std::string& databaseFile() const { return file_; }
  std::string baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  board::BoardStore& store() { return *store_; }
  const board::BoardConfig& config() const { return config_; }

 private:
  board::BoardConfig config_;
  std::filesystem::path dir_;
  std::string file_;
  std::unique_ptr<board::BoardStore> store_;
  std::unique_ptr<board::BoardService> service_;
  std::unique_ptr<board::BoardServer> server_;
  std::thread thread_;
  int port_ = 0;
};

}  // namespace nr::test
