// The nightraven-board executable: starts from its configuration file, says where it listens,
// serves, and stops cleanly on SIGTERM; bad command lines and files get one line and exit 2 or 1.
#include <gtest/gtest.h>
#include <httplib.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// Runs the built server binary as a child process and judges it from outside, by its output, its
// HTTP answers and its exit code. SpawnBoard starts it with its output on a pipe, ReadLine waits
// for the first line, and WaitExit collects the status. In the serving test that first line also
// carries the port, so it must be read before a client can connect.
extern char** environ;

namespace {

struct Spawned {
  pid_t pid = -1;
  FILE* out = nullptr;
};

Spawned SpawnBoard(std::vector<std::string> args) {
  int fds[2];
  EXPECT_EQ(pipe(fds), 0);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  // Standard output and standard error share the pipe, so a message is found whichever stream it
  // was written to.
  posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
  posix_spawn_file_actions_adddup2(&fa, fds[1], 2);
  posix_spawn_file_actions_addclose(&fa, fds[0]);
  args.insert(args.begin(), NR_BOARD_BINARY);
  std::vector<char*> argv;
  // The pointers refer into the strings of args, so the program name is inserted first and args is
  // left unchanged until the spawn.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  Spawned s;
  EXPECT_EQ(posix_spawn(&s.pid, NR_BOARD_BINARY, &fa, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  // While the parent held a write end, the reader would never see end of file, even after the
  // child had exited.
  close(fds[1]);
  s.out = fdopen(fds[0], "r");
  return s;
}

std::string ReadLine(FILE* f) {
  char buf[512];
  // Blocks until a line or end of file arrives; a child that exits silently gives an empty string.
  return fgets(buf, sizeof buf, f) ? std::string(buf) : std::string();
}

int WaitExit(pid_t pid) {
  int status = 0;
  waitpid(pid, &status, 0);
  // Death by a signal gives -1, so a server that SIGTERM simply killed is not taken for one that
  // exited with 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(BoardExecutable, ServesFromItsConfigurationAndStopsOnSigterm) {
  auto dir = std::filesystem::temp_directory_path() / ("nr-board-exe-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "board.json") << R"({"port": 0, "boards": {"Truc1": {"private": "w1", "public": "r1"}}})";
  Spawned s = SpawnBoard({"--config", (dir / "board.json").string()});
  std::string line = ReadLine(s.out);
  auto at = line.find("listening on http://127.0.0.1:");
  ASSERT_NE(at, std::string::npos) << line;
  // The searched text is 30 characters long, so the port starts right after it, and stoi stops at
  // the first non-digit. The configuration's port 0 lets the system pick a free one, known only
  // from this line.
  int port = std::stoi(line.substr(at + 30));
  httplib::Client c("127.0.0.1", port);
  auto added = c.Get("/w1/add-pipe/UserIdTruc1x/1/61000/Oruku");
  ASSERT_TRUE(added);
  EXPECT_EQ(added->status, 200);
  auto read = c.Get("/r1/pipe/0/100");
  ASSERT_TRUE(read);
  // rfind from position 0 matches only at the start; the date that follows varies and is left
  // unchecked.
  EXPECT_EQ(read->body.rfind("UserIdTruc1x|1|61000|Oruku|", 0), 0u);
  kill(s.pid, SIGTERM);
  EXPECT_EQ(WaitExit(s.pid), 0);
  fclose(s.out);
  EXPECT_TRUE(std::filesystem::exists(dir / "board.sqlite"));  // beside its configuration
  std::filesystem::remove_all(dir);
}

TEST(BoardExecutable, BadStartsSayWhyInOneLine) {
  struct Case {
    std::vector<std::string> args;
    int exit;
    const char* says;
  } cases[] = {
      {{}, 2, "--config FILE is required"},
      {{"--port", "99999", "--config", "x"}, 2, "--port needs a number"},
      {{"--config", "/nonexistent/board.json"}, 1, "cannot be read"},
  };
  for (const Case& c : cases) {
    Spawned s = SpawnBoard(c.args);
    std::string first = ReadLine(s.out);
    EXPECT_NE(first.find(c.says), std::string::npos) << first;
    EXPECT_EQ(WaitExit(s.pid), c.exit) << first;
    fclose(s.out);
  }
}

}  // namespace
