// nightraven-board: the game's leaderboard service.
//   nightraven-board --config FILE [--listen ADDRESS] [--port N] [--database FILE|postgresql://...]
// Serves until SIGINT or SIGTERM. With --port 0 it picks a free port. Once it listens it prints
// one line, "nightraven-board: listening on http://ADDRESS:PORT/", on standard output.
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "BoardConfig.h"
#include "BoardServer.h"
#include "BoardService.h"
#include "BoardStore.h"

namespace {

int Usage(const std::string& why) {
  std::cerr << "nightraven-board: " << why << "\n"
            << "usage: nightraven-board --config FILE [--listen ADDRESS] [--port N] [--database FILE|postgresql://...]\n";
  return 2;
}

bool ParsePort(const std::string& s, int& out) {
  if (s.empty() || s.size() > 5 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  out = std::stoi(s);
  return out <= 65535;
}

}  // namespace

int main(int argc, char** argv) {
  std::string configFile, listen, database;
  int port = -1;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help") {
      Usage("the game's best-time leaderboard service");
      return 0;
    }
    if (i + 1 >= argc) return Usage(a + " needs a value or is unknown");
    std::string v = argv[++i];
    if (a == "--config") configFile = v;
    else if (a == "--listen") listen = v;
    else if (a == "--database") database = v;
    else if (a == "--port") {
      if (!ParsePort(v, port)) return Usage("--port needs a number from 0 to 65535");
    } else {
      return Usage("unknown option " + a);
    }
  }
  if (configFile.empty()) return Usage("--config FILE is required");

  // A client that goes away mid-answer fails that answer; it must not stop the service.
  std::signal(SIGPIPE, SIG_IGN);
  // Signals are taken by a waiting thread, which stops the server cleanly.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  try {
    nr::board::BoardConfig config = nr::board::LoadBoardConfig(configFile);
    if (!listen.empty()) config.listen = listen;
    if (!database.empty()) config.database = database;
    if (port >= 0) config.port = port;
    std::unique_ptr<nr::board::BoardStore> store = nr::board::OpenBoardStore(config.database, config.threads);
    nr::board::BoardService service(config, *store);
    nr::board::BoardServer server(service, config.threads);
    int bound = server.Bind(config.listen, config.port);
    std::thread stopper([&] {
      int sig = 0;
      sigwait(&signals, &sig);
      server.Stop();
    });
    std::cout << "nightraven-board: listening on http://" << config.listen << ":" << bound << "/ ("
              << config.boards.size() << " boards, " << (nr::board::IsPostgresUrl(config.database) ? "PostgreSQL" : "SQLite")
              << ")" << std::endl;
    server.Run();
    // Stopped by a signal: the stopper has returned. Stopped otherwise: wake it up.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
  } catch (const std::exception& e) {
    std::cerr << "nightraven-board: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
