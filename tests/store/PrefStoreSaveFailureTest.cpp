// Saves that cannot be completed leave the file and the values as they were.
#include <csignal>
#include <string>

#include <sys/resource.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "StoreTestFiles.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

namespace fs = std::filesystem;
using test::ListDir;
using test::ReadBytes;
using test::WriteBytes;
using ::testing::HasSubstr;

// Makes real saves fail, through a file size limit, a regular file in place of a directory, and a
// path under /proc, and checks that Save returns false with a message naming the path. Values must
// stay readable in memory after a failure. In the size limit test the old file must also stay byte
// for byte, and a later Save on the same store must succeed once the limit is gone.
class PrefStoreSaveFailure : public test::StoreDirTest {};

// Lowers the file size limit for its lifetime, so that writes beyond it fail with EFBIG the way
// they would on a full disk. Works for root too, unlike permission tricks.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    ok_ = ::getrlimit(RLIMIT_FSIZE, &saved_) == 0;
    // Ignored before the limit is lowered, because the default action of SIGXFSZ ends the process
    // at the first write past the limit.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);  // report EFBIG instead of killing us
    rlimit lowered = saved_;
    // Only the soft limit changes. Lowering the hard limit as well would keep an unprivileged
    // process from raising it again in the destructor.
    lowered.rlim_cur = bytes;
    ok_ = ok_ && ::setrlimit(RLIMIT_FSIZE, &lowered) == 0;
  }
  // Undoes the steps in reverse order: the limit goes back up before the signal handler returns,
  // so no write can meet the low limit with the default action in force.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  bool ok() const { return ok_; }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = SIG_DFL;
  bool ok_ = false;
};

TEST_F(PrefStoreSaveFailure, FullDiskKeepsTheOldFileAndTheValuesInMemory) {
  PrefStore store(PrefsFile());
  store.SetInt("Coin", 10);
  ASSERT_TRUE(store.Save()) << store.LastError();
  const std::string saved = ReadBytes(PrefsFile());

  store.SetInt("Coin", 20);
  // 64 KiB of padding cannot fit under the 4096-byte limit set below, while the first save was
  // small enough to fit.
  store.SetString("Padding", std::string(64 * 1024, 'x'));
  bool result = true;
  {
    // The inner block lifts the limit before the checks run, so it applies to the save and not to
    // the reads, the retry or the test's own output.
    const FileSizeLimit limit(4096);
    if (!limit.ok()) {
      GTEST_SKIP() << "cannot lower the file size limit here";
    }
    result = store.Save();
  }
  EXPECT_FALSE(result);
  EXPECT_THAT(store.LastError(), HasSubstr("cannot save preferences to '" + PrefsFile().string() + "'"));
  EXPECT_THAT(store.LastError(), HasSubstr("File too large"));
  EXPECT_EQ(store.LastError().find('\n'), std::string::npos);
  EXPECT_EQ(ReadBytes(PrefsFile()), saved);
  EXPECT_EQ(ListDir(dir_), std::set<std::string>{"prefs.json"}) << "the temporary file is removed";
  EXPECT_EQ(store.GetInt("Coin"), 20);
  EXPECT_EQ(store.GetString("Padding").size(), 64u * 1024);

  // Once there is room again the same values are written.
  ASSERT_TRUE(store.Save()) << store.LastError();
  EXPECT_EQ(store.LastError(), "");
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 20);
}

TEST_F(PrefStoreSaveFailure, UncreatableDirectoryFailsWithoutLosingValues) {
  WriteBytes(Path("blocker"), "a regular file where a directory is needed");
  // The first path has the regular file as its direct parent; the second needs a new directory
  // beneath it.
  for (const fs::path& file : {Path("blocker/prefs.json"), Path("blocker/deeper/prefs.json")}) {
    PrefStore store(file);
    EXPECT_FALSE(store.LoadProblem().has_value()) << "nothing can exist there: a fresh install";
    store.SetInt("Coin", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_THAT(store.LastError(), HasSubstr("'" + file.string() + "'"));
    EXPECT_THAT(store.LastError(), HasSubstr("cannot create directory"));
    EXPECT_EQ(store.GetInt("Coin"), 5);
    EXPECT_FALSE(store.Save()) << "still failing, still reported";
    EXPECT_FALSE(store.LastError().empty());
  }
  EXPECT_EQ(ReadBytes(Path("blocker")), "a regular file where a directory is needed");
  EXPECT_EQ(ListDir(dir_), std::set<std::string>{"blocker"});
}

TEST_F(PrefStoreSaveFailure, UnwritableSystemDirectoryFails) {
  const fs::path file = "/proc/nr-store-test/prefs.json";
  PrefStore store(file);
  store.SetInt("Coin", 5);
  // Success depends on the system running the test, so it leads to a skip and not to a failure.
  if (store.Save()) {
    GTEST_SKIP() << "/proc accepted a write here";
  }
  EXPECT_THAT(store.LastError(), HasSubstr(file.string()));
  EXPECT_EQ(store.GetInt("Coin"), 5);
}

}  // namespace
}  // namespace nr
