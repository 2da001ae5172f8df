// Two runs with the same scene, prefs, seed and input give identical dumps.
#include <gtest/gtest.h>

#include "app/GameContext.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"

namespace nr::test {

namespace {
// Builds a fresh game with new prefs and the given seed, feeds it a fixed key script from the
// frame hook, and returns the state after two seconds as text. The test compares two such texts
// whole, for each of two scenes.
std::string RunOnce(const std::string& scene, uint64_t seed) {
  app::GameContext game(NR_CONTENT_DIR, std::make_unique<PrefStore>(), seed);
  game.runtime().SetQuietLog(true);
  app::ScriptDriver driver(game, InputScript::Parse("0.1 key down d\n0.5 key up d\n0.6 call Crate1 Nothing\n", "script"));
  game.runtime().SetFrameHook([&](Runtime&) {
    driver.Feed();
    game.input().BeginFrame();
  });
  EXPECT_TRUE(game.runtime().LoadSceneNowByName(scene));
  game.runtime().RunFor(2.0);
  return app::DumpState(game.runtime()).dump();
}
}  // namespace

TEST(DeterminismTest, SameInputsGiveIdenticalDumps) {
  for (const char* scene : {"Sandbox", "Test1"}) {
    std::string a = RunOnce(scene, 4), b = RunOnce(scene, 4);
    EXPECT_EQ(a, b) << scene;
    // 2.0 s at 60 frames a second; this also keeps two equally empty dumps from passing.
    EXPECT_NE(a.find("\"frameCount\":120"), std::string::npos) << scene;
  }
}

}  // namespace nr::test
