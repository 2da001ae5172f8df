// Saves whose system calls fail (no space, I/O errors, a read-only file system) leave the file
// as one of the saved versions, lose no value in memory, and succeed once the disk works again;
// both when Save() writes itself and when a writer thread does.
#include <cerrno>
#include <cstring>
#include <string>
#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "FaultyFiles.h"
#include "StoreTestFiles.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

using test::FaultyFiles;
using test::ListDir;
using Call = FaultyFiles::Call;
using ::testing::HasSubstr;

struct FaultCase {
  const char* name;
  Call call;
  int nth;            // which call of that kind fails
  bool replacesFile;  // the new contents are in place although the save reports a failure
};

const FaultCase kFaults[] = {
    {"CreateTemporary", Call::kCreateTemporary, 1, false},
    {"Write", Call::kWrite, 1, false},
    {"SyncFile", Call::kSync, 1, false},
    {"Close", Call::kClose, 1, false},
    {"Rename", Call::kRename, 1, false},
    {"OpenDirectory", Call::kOpenDirectory, 1, true},
    {"SyncDirectory", Call::kSync, 2, true},
};
const int kErrors[] = {ENOSPC, EIO, EROFS};

using FaultParam = std::tuple<FaultCase, int, bool>;  // fault, errno, background

class PrefStoreFault : public test::StoreDirTest, public ::testing::WithParamInterface<FaultParam> {
 protected:
  void SetUp() override {
    StoreDirTest::SetUp();
    store_.SetFileLayer(files_);
    store_.SetBackgroundSaving(std::get<2>(GetParam()));
    store_.Open(PrefsFile());
  }
  // Saves and, in the background, waits for the write.
  bool SaveNow() { return store_.Flush(); }

  FaultyFiles files_;
  PrefStore store_;
};

TEST_P(PrefStoreFault, AFailedSaveKeepsASavedVersionAndTheValuesAndIsRetried) {
  const auto& [fault, error, background] = GetParam();
  store_.SetInt("Coin", 1);
  ASSERT_TRUE(SaveNow()) << store_.LastError();

  files_.FailAt(fault.call, error, fault.nth);
  store_.SetInt("Coin", 2);
  EXPECT_FALSE(SaveNow());
  EXPECT_THAT(store_.LastError(), HasSubstr("cannot save preferences to '" + PrefsFile().string() + "'"));
  EXPECT_THAT(store_.LastError(), HasSubstr(std::strerror(error)));
  EXPECT_EQ(store_.LastError().find('\n'), std::string::npos);
  EXPECT_EQ(store_.GetInt("Coin"), 2) << "the value stays in memory";
  EXPECT_EQ(ListDir(dir_), std::set<std::string>{"prefs.json"}) << "no temporary file is left";
  const PrefStore onDisk(PrefsFile());
  EXPECT_FALSE(onDisk.LoadProblem().has_value());
  EXPECT_EQ(onDisk.GetInt("Coin"), fault.replacesFile ? 2 : 1);

  // The disk works again: the next save writes the values although none changed since.
  ASSERT_TRUE(SaveNow()) << store_.LastError();
  EXPECT_EQ(store_.LastError(), "");
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 2);
}

INSTANTIATE_TEST_SUITE_P(Calls, PrefStoreFault,
                         ::testing::Combine(::testing::ValuesIn(kFaults), ::testing::ValuesIn(kErrors),
                                            ::testing::Bool()),
                         [](const auto& info) {
                           const int error = std::get<1>(info.param);
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  (error == ENOSPC ? "ENOSPC" : error == EIO ? "EIO" : "EROFS") +
                                  (std::get<2>(info.param) ? "_Background" : "_InSave");
                         });

class PrefStoreDiskFull : public test::StoreDirTest, public ::testing::WithParamInterface<bool> {};

TEST_P(PrefStoreDiskFull, ASaveThatDoesNotFitKeepsTheOldFile) {
  FaultyFiles files;
  PrefStore store;
  store.SetFileLayer(files);
  store.SetBackgroundSaving(GetParam());
  store.Open(PrefsFile());
  store.SetString("Name", "NINJA1");
  ASSERT_TRUE(store.Flush()) << store.LastError();
  const std::string saved = test::ReadBytes(PrefsFile());

  files.LimitSpace(1000);  // part of the file fits, the rest does not
  store.SetString("Padding", std::string(64 * 1024, 'x'));
  EXPECT_FALSE(store.Flush());
  EXPECT_THAT(store.LastError(), HasSubstr(std::strerror(ENOSPC)));
  EXPECT_EQ(test::ReadBytes(PrefsFile()), saved);
  EXPECT_EQ(ListDir(dir_), std::set<std::string>{"prefs.json"});
  EXPECT_FALSE(store.Flush()) << "still full, still failing";

  files.Heal();
  ASSERT_TRUE(store.Flush()) << store.LastError();
  EXPECT_EQ(PrefStore(PrefsFile()).GetString("Padding").size(), 64u * 1024);
}

INSTANTIATE_TEST_SUITE_P(Modes, PrefStoreDiskFull, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Background" : "InSave"; });

}  // namespace
}  // namespace nr
