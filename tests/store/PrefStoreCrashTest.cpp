// A writer killed at random moments must always leave a loadable file holding a complete save.
#include <chrono>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StoreTestFiles.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

// Everything the writer stores for one value of its counter. Each save holds a full snapshot,
// so a loaded file can be checked against the snapshot its counter names.
void WriteSnapshot(PrefStore& store, std::int32_t counter) {
  store.SetInt("counter", counter);
  for (int i = 0; i < 20; ++i) {
    store.SetInt("int" + std::to_string(i), counter * 20 + i);
  }
  store.SetFloat("float", static_cast<float>(counter) * 0.1f);
  store.SetString("text", std::string(3000 + counter % 2000, static_cast<char>('a' + counter % 26)));
  if (counter % 2 == 1) {
    store.SetInt("odd", counter);
  } else {
    store.DeleteKey("odd");
  }
}

// Exit codes of a writer that stopped on its own.
constexpr int kWriterLoadProblem = 2;
constexpr int kWriterSaveFailed = 3;
constexpr int kWriterPipeFailed = 4;

// The child process: continues from the stored counter, saving as fast as it can, and reports
// each completed save through `reportFd`. Stops by itself after a few seconds if nobody kills it.
// In the background the writer thread does the writing: every third save is waited for with
// Flush(), and only those are reported as completed.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int reportFd, bool background) {
  PrefStore store;
  store.SetBackgroundSaving(background);
  store.Open(file);
  if (store.LoadProblem()) {
    ::_exit(kWriterLoadProblem);
  }
  std::int32_t counter = store.GetInt("counter");
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::chrono::steady_clock::now() < deadline) {
    WriteSnapshot(store, ++counter);
    if (!store.Save()) {
      ::_exit(kWriterSaveFailed);
    }
    if (background && counter % 3 != 0) {
      continue;
    }
    if (background && !store.Flush()) {
      ::_exit(kWriterSaveFailed);
    }
    if (::write(reportFd, &counter, sizeof counter) != static_cast<ssize_t>(sizeof counter)) {
      ::_exit(kWriterPipeFailed);
    }
  }
  ::_exit(0);
}

// Reads reports until the writer's end closes; returns the last one, or `previous` if none came.
std::int32_t LastReport(int fd, std::int32_t previous) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got <= 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  const std::size_t whole = bytes.size() / sizeof(std::int32_t);
  if (whole == 0) {
    return previous;
  }
  std::int32_t last = 0;
  std::memcpy(&last, bytes.data() + (whole - 1) * sizeof last, sizeof last);
  return last;
}

class PrefStoreCrash : public test::StoreDirTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrefStoreCrash, KilledWriterAlwaysLeavesTheLastCompletedSave) {
  std::mt19937 random(1337);
  std::uniform_int_distribution<int> killAfterMicros(500, 40000);
  std::int32_t confirmed = 0;  // highest counter a writer reported as saved
  for (int round = 0; round < 30; ++round) {
    int pipeFds[2];
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0) << std::strerror(errno);
    if (child == 0) {
      ::close(pipeFds[0]);
      RunWriter(PrefsFile(), pipeFds[1], GetParam());
    }
    ::close(pipeFds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    confirmed = LastReport(pipeFds[0], confirmed);
    ::close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << ": the writer stopped by itself with exit code " << WEXITSTATUS(status);

    const PrefStore loaded(PrefsFile());
    ASSERT_FALSE(loaded.LoadProblem().has_value()) << "round " << round << ": " << *loaded.LoadProblem();
    const std::int32_t counter = loaded.GetInt("counter");
    ASSERT_GE(counter, confirmed) << "round " << round << ": a reported save was lost";
    PrefStore expected;
    WriteSnapshot(expected, counter);
    if (counter == 0) {
      expected.DeleteAll();  // killed before its first save ever: no file yet
    }
    ASSERT_EQ(loaded.ToJson(), expected.ToJson()) << "round " << round << ": the file mixes two saves";
  }
  EXPECT_GT(confirmed, 0) << "the writer never completed a save";
}

INSTANTIATE_TEST_SUITE_P(Modes, PrefStoreCrash, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Background" : "InSave"; });

}  // namespace
}  // namespace nr
