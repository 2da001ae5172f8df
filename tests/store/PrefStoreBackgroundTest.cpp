// Saving on the writer thread: Save() never waits for the disk, the newest values win, and
// Flush() and the store's end wait until they are written.
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "StoreTestFiles.h"
#include "platform/store/DurableFile.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

using test::ReadBytes;

// A disk whose flush of a file hangs until the test lets it go, so that the test can tell
// whether anyone waits for it.
class StalledDisk : public store::FileLayer {
 public:
  int Sync(int fd) override {
    std::unique_lock lock(mutex_);
    ++stalled_;
    changed_.notify_all();
    // A save that waited for the disk would hang here; give up after a while so that such a
    // fault fails the test instead of hanging it.
    if (!changed_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; })) timedOut_ = true;
    return FileLayer::Sync(fd);
  }
  void WaitUntilStalled(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stalled_ >= count; });
  }
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool timedOut() {
    const std::lock_guard lock(mutex_);
    return timedOut_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int stalled_ = 0;
  bool open_ = false;
  bool timedOut_ = false;
};

class PrefStoreBackground : public test::StoreDirTest {
 protected:
  // Opens the test's file in `store`, saving on the writer thread through `disk`.
  void OpenOn(PrefStore& store, store::FileLayer& disk) {
    store.SetFileLayer(disk);
    store.SetBackgroundSaving(true);
    store.Open(PrefsFile());
  }
};

TEST_F(PrefStoreBackground, SaveReturnsWhileTheDiskIsBusyAndTheNewestValuesWin) {
  StalledDisk disk;
  PrefStore store;
  OpenOn(store, disk);
  store.SetInt("Coin", 1);
  ASSERT_TRUE(store.Save());
  disk.WaitUntilStalled(1);  // the first write is stuck in its flush
  for (int coin = 2; coin <= 50; ++coin) {
    store.SetInt("Coin", coin);
    EXPECT_TRUE(store.Save());
  }
  store.SetString("Name", "last");
  EXPECT_TRUE(store.Save());
  EXPECT_FALSE(disk.timedOut()) << "a save waited for the disk";
  EXPECT_FALSE(std::filesystem::exists(PrefsFile())) << "nothing is on the disk yet";

  disk.Open();
  ASSERT_TRUE(store.Flush()) << store.LastError();
  const PrefStore onDisk(PrefsFile());
  EXPECT_EQ(onDisk.GetInt("Coin"), 50);
  EXPECT_EQ(onDisk.GetString("Name"), "last");
}

TEST_F(PrefStoreBackground, TheStoresEndWaitsForTheWriteInProgress) {
  StalledDisk disk;
  {
    PrefStore store;
    OpenOn(store, disk);
    store.SetInt("Coin", 7);
    store.Save();
    disk.WaitUntilStalled(1);
    disk.Open();
  }
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 7);
}

TEST_F(PrefStoreBackground, OpeningAnotherFileFinishesTheWritesToTheFirst) {
  PrefStore store;
  store.SetBackgroundSaving(true);
  store.Open(PrefsFile());
  for (int coin = 1; coin <= 20; ++coin) {
    store.SetInt("Coin", coin);
    store.Save();
  }
  store.Open(Path("other.json"));
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 20);
  EXPECT_EQ(ReadBytes(PrefsFile()), "{\n  \"Coin\": {\"int\": 20}\n}\n");
}

}  // namespace
}  // namespace nr
