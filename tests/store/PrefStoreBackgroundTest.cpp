// Saving on the writer thread: Save() never waits for the disk, the newest values win, and
// Flush() and the store's end wait until they are written.
#include <string>

#include <gtest/gtest.h>

#include "StalledDisk.h"
#include "StoreTestFiles.h"
#include "platform/store/DurableFile.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

using test::ReadBytes;
using test::StalledDisk;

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
