#pragma once
// The whole game in a test: real content, an in-memory (or file) preference store, a fixed seed,
// scripted input and fixed frames of 1/60 s. Scenario tests load a scene from the build list or a
// small test level from tests/data, press keys and read component fields and events.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/GameContext.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace nr::test {

class GameFixture : public ::testing::Test {
 protected:
  explicit GameFixture(uint64_t seed = 1)
      : game(NR_CONTENT_DIR, std::make_unique<PrefStore>(), seed) {
    game.runtime().SetQuietLog(true);
    game.runtime().SetFrameHook([this](Runtime&) { game.input().BeginFrame(); });
  }

  Runtime& rt() { return game.runtime(); }
  Scene& scene() { return *game.runtime().scene(); }
  PrefStore& prefs() { return game.prefs(); }

  void LoadScene(const std::string& name) { ASSERT_TRUE(game.runtime().LoadSceneNowByName(name)); }
  // A file under tests/data (for example "levels/flat.tmx").
  void LoadTestFile(const std::string& relative, const std::string& sceneName = "Test", int buildIndex = 5) {
    game.LoadSceneFile(std::string(NR_TEST_DATA_DIR) + "/" + relative, sceneName, buildIndex);
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) game.runtime().Frame(1.0 / 60.0);
  }
  void Seconds(double s) { game.runtime().RunFor(s); }
  void KeyDown(const std::string& k) { game.input().QueueKey(k, true); }
  void KeyUp(const std::string& k) { game.input().QueueKey(k, false); }
  void Tap(const std::string& k) {
    KeyDown(k);
    Frames(1);
    KeyUp(k);
  }

  GameObject* Find(const std::string& pathOrName) {
    GameObject* g = scene().FindByPath(pathOrName);
    return g ? g : scene().FindAny(pathOrName);
  }
  template <class T>
  T* Get(const std::string& pathOrName) {
    GameObject* g = Find(pathOrName);
    return g ? g->GetComponent<T>() : nullptr;
  }

  app::GameContext game;
};

}  // namespace nr::test
