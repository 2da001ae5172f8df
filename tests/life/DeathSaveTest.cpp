// A death saves the counters on the writer thread: play goes on while the disk is slow, and the
// end of the run waits until they are on the disk.
#include <chrono>
#include <filesystem>
#include <thread>
#include <unistd.h>

#include "../store/StalledDisk.h"
#include "LifeFixture.h"

namespace nr::test {
namespace {

class DeathSaveTest : public LifeFixture {
 protected:
  ~DeathSaveTest() override {
    disk.Open();
    prefs().SetFileLayer(store::SystemFiles());  // the disk goes before the game
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("nr_death_save_" + std::to_string(getpid()));
  StalledDisk disk;
};

TEST_F(DeathSaveTest, PlayGoesOnWhileTheDiskIsSlowAndTheRunsEndWaitsForTheSave) {
  const std::filesystem::path file = folder / "prefs.json";
  prefs().SetFileLayer(disk);
  prefs().SetBackgroundSaving(true);  // as the game runs
  prefs().Open(file);
  Start();
  const int deaths = prefs().GetInt("Chet");
  hero->playerHealth->currentHealth = 0;
  hero->iDie("");
  disk.WaitUntilStalled(1);  // the death's save is stuck in its flush...
  Seconds(1.0);              // ...and the game plays on
  EXPECT_FALSE(disk.timedOut()) << "a frame waited for the disk";
  EXPECT_FALSE(std::filesystem::exists(file));

  std::thread releaser([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    disk.Open();
  });
  EXPECT_TRUE(game.FinishSaving()) << prefs().LastError();  // what the game does as it quits
  releaser.join();
  EXPECT_EQ(PrefStore(file).GetInt("Chet"), deaths + 1);
}

}  // namespace
}  // namespace nr::test
