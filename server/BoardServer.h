#pragma once
// The HTTP front of the service (cpp-httplib): a pool of worker threads, each GET answered by
// BoardService from the raw request target. Other methods get 405.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "BoardService.h"

namespace httplib {
class Server;
}

namespace nr::board {

class BoardServer {
 public:
  BoardServer(const BoardService& service, int threads);
  ~BoardServer();

  // Binds the address; port 0 picks a free one. Returns the bound port; throws std::runtime_error.
  int Bind(const std::string& host, int port);
  // Serves until Stop (from another thread or a signal handler's helper thread).
  void Run();
  // Stops a running server, or one whose Run has not started yet (Run then returns at once).
  void Stop();

 private:
  const BoardService& service_;
  std::unique_ptr<httplib::Server> http_;
  std::mutex mutex_;
  bool stopRequested_ = false;
  bool runStarted_ = false;
  std::atomic<bool> runFinished_{false};
};

}  // namespace nr::board
