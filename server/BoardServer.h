#pragma once
// The HTTP front of the service (cpp-httplib): a pool of worker threads, each GET answered by
// BoardService from the raw request target. Other methods get 405.
#include <memory>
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
  void Stop();

 private:
  const BoardService& service_;
  std::unique_ptr<httplib::Server> http_;
};

}  // namespace nr::board
