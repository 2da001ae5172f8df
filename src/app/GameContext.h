#pragma once
// Everything one run of the game needs, wired together: the preference store, the runtime with
// every engine system installed, the component types, input and the service stand-ins.
// The binary and the scenario tests build the game through this one class.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/services/Advertising.h"
#include "platform/services/HttpService.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/PrefStore.h"

namespace nr::app {

class GameContext {
 public:
  // Throws ContentError when the content folder or its build list is unusable.
  GameContext(std::string contentDir, std::unique_ptr<PrefStore> prefs, uint64_t seed);
  ~GameContext();

  Runtime& runtime() { return *rt_; }
  PrefStore& prefs() { return *prefs_; }
  Input& input() { return input_; }
  Advertising& ads() { return *ads_; }
  HttpService& http() { return *http_; }
  UrlOpener& urls() { return *urls_; }
  // The service settings (empty unless the binary or a test gives some); a runtime service too.
  Settings& settings() { return settings_; }
  void SetSettings(Settings s) { settings_ = std::move(s); }
  const TypeRegistry& types() const { return types_; }
  const std::string& contentDir() const { return contentDir_; }

  // Keeps an eye on the background saves, once a frame: the first failure of a run of failures
  // is reported once (a line on stderr and an `error` event); the store retries at every save.
  // Returns the problem while saves are failing, empty while they work.
  const std::string& WatchSaves();
  // Saves once more and waits for every write (the end of a run); false, reported once, when
  // the values could not be written.
  bool FinishSaving();

  // Loads a scene file that is not in the build list (test levels), at once; throws ContentError.
  void LoadSceneFile(const std::string& path, const std::string& sceneName = "Test", int buildIndex = -1);

  // Plays a map file directly (--level): the scene is named after the file, and takes the build
  // index of the build-list scene of that name when there is one (so finishing it unlocks the
  // next level), else -1. Throws ContentError.
  void LoadLevelFile(const std::string& path);
  // Builds the current scene again from its file (F5 in the window). The object tagged "Player"
  // keeps its position and the camera its x. Throws ContentError; the old scene stays then.
  void ReloadScene();

  // The scene the game starts in when none is named: build index 0 (the first-start scene), else
  // the lowest index there is.
  std::string FirstSceneName() const;

  // Finds the content folder: the given one, else next to the binary, else the source tree.
  static std::string FindContentDir(const std::string& given, const std::string& argv0);
  // The art baked at build time (a read-only raster cache): art/ beside the binary (a build) or
  // share/nightraven/art beside its bin/ folder (an installed game); empty when there is none.
  static std::string FindBakedArtDir();

 private:
  void BuildScene(Scene& scene, const SceneEntry& entry);
  void BuildFile(Scene& scene, const std::string& path);

  std::string contentDir_;
  std::unique_ptr<PrefStore> prefs_;
  std::unique_ptr<Runtime> rt_;
  TypeRegistry types_;
  Input input_;
  std::unique_ptr<Advertising> ads_;
  std::unique_ptr<HttpService> http_;
  std::unique_ptr<UrlOpener> urls_;
  Settings settings_;
  bool saveProblemReported_ = false;
};

}  // namespace nr::app
