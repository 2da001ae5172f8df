#pragma once
// The running game: time, random, clock, preference store, resources, services, the event log and
// the current scene. Drives frames: input, fixed steps, Update, delayed calls and routines,
// animation, LateUpdate, rendering, destruction, then any requested scene change.
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/BuildList.h"
#include "platform/core/EventLog.h"
#include "platform/core/Random.h"
#include "platform/core/Resource.h"
#include "platform/core/Time.h"
#include "platform/core/UtcClock.h"

namespace nr {

class Scene;
class PrefStore;

class Runtime {
 public:
  // Builds a scene's content (objects and components) from its file; throws ContentError.
  using SceneBuilder = std::function<void(Scene& scene, const SceneEntry& entry)>;
  // Adds the engine systems (physics, animation, ...) to a fresh scene before its content is built.
  using SystemInstaller = std::function<void(Scene& scene)>;

  Runtime(PrefStore& prefs, uint64_t seed);
  ~Runtime();

  GameTime& time() { return time_; }
  const GameTime& time() const { return time_; }
  // Game time as components see it: the fixed-step time inside FixedUpdate.
  float Now() const { return static_cast<float>(time_.inFixedStep ? time_.fixedTime : time_.time); }
  float DeltaTime() const { return time_.inFixedStep ? time_.fixedDeltaTime : time_.deltaTime; }
  float TimeSinceLevelLoad() const { return static_cast<float>(Now() - time_.levelLoadTime); }
  void SetTimeScale(float s) { time_.timeScale = s < 0 ? 0 : s; }

  Random& random() { return random_; }
  UtcClock& clock() { return clock_; }
  PrefStore& prefs() { return prefs_; }
  ResourceCache& resources() { return resources_; }
  EventLog& events() { return events_; }

  // Logged to stderr and to the event log.
  void LogError(const std::string& message);
  // Errors logged so far (the event log may have dropped some of them; this count keeps them).
  size_t errorCount() const { return errorCount_; }
  void Log(const std::string& message);
  void SetQuietLog(bool quiet) { quiet_ = quiet; }
  void RecordEvent(const std::string& kind, nlohmann::json fields = nlohmann::json::object());

  // Services shared by every scene (audio device, advertising, URL opener, leaderboard client...).
  // Each service type has a slot of its own, numbered at its first use, so that a look-up (several
  // each frame) is an index.
  template <class T>
  void SetService(T* s) {
    const size_t slot = ServiceSlot<std::remove_cv_t<T>>();
    if (services_.size() <= slot) services_.resize(slot + 1, nullptr);
    services_[slot] = s;
  }
  template <class T>
  T* GetService() const {
    const size_t slot = ServiceSlot<std::remove_cv_t<T>>();
    return slot < services_.size() ? static_cast<T*>(services_[slot]) : nullptr;
  }

  // Scenes.
  BuildList& buildList() { return buildList_; }
  void SetSceneBuilder(SceneBuilder b) { builder_ = std::move(b); }
  void AddSystemInstaller(SystemInstaller i) { installers_.push_back(std::move(i)); }
  // Requests a scene change after the current frame. An unknown name or index logs an error and
  // leaves the current scene running.
  void LoadScene(const std::string& name);
  void LoadScene(int buildIndex);
  // Loads at once (start-up and tests); throws ContentError for malformed content.
  void LoadSceneNow(const SceneEntry& entry);
  bool LoadSceneNowByName(const std::string& name);
  // An empty scene, for tests and tools.
  Scene& CreateEmptyScene(const std::string& name = "Empty", int buildIndex = -1);
  Scene* scene() const { return scene_.get(); }
  // The path of a build index's scene file, or empty.
  std::string ScenePathByBuildIndex(int index) const;

  // Advances one frame of `unscaledDt` real seconds.
  void Frame(double unscaledDt);
  // Frames of 1/60 s until `seconds` of unscaled time have passed (headless runs and tests).
  void RunFor(double seconds, double frameDt = 1.0 / 60.0);
  // Called before each frame's fixed steps; the input source feeds scripted events here.
  void SetFrameHook(std::function<void(Runtime&)> h) { frameHook_ = std::move(h); }
  // Work done on the main thread at the start of every frame, before its input (the HTTP
  // service hands its answers over here).
  void AddBetweenFrames(std::function<void()> task) { betweenFrames_.push_back(std::move(task)); }

  bool quitRequested() const { return quitRequested_; }
  void Quit() { quitRequested_ = true; }

 private:
  void ApplyPendingLoad();

  PrefStore& prefs_;
  GameTime time_;
  Random random_;
  UtcClock clock_;
  ResourceCache resources_;
  EventLog events_;
  template <class T>
  static size_t ServiceSlot() {
    static const size_t slot = nextServiceSlot_.fetch_add(1);
    return slot;
  }
  static inline std::atomic<size_t> nextServiceSlot_{0};
  std::vector<void*> services_;  // by ServiceSlot
  BuildList buildList_;
  SceneBuilder builder_;
  std::vector<SystemInstaller> installers_;
  std::unique_ptr<Scene> scene_;
  std::optional<SceneEntry> pendingLoad_;
  std::function<void(Runtime&)> frameHook_;
  std::vector<std::function<void()>> betweenFrames_;
  bool quitRequested_ = false;
  bool quiet_ = false;
  size_t errorCount_ = 0;
};

}  // namespace nr
