/*
 * Drives the game frame by frame and owns the current scene. Frame advances the clocks, then runs
 * the scene's fixed steps, updates, routines and late updates, with the systems called between
 * these phases. A scene change asked for through LoadScene is only noted, and is carried out once
 * the frame has finished with the old scene. Errors and log messages go to the event log, stamped
 * with unscaled time.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <iostream>

#include "platform/core/ContentError.h"
#include "platform/core/Scene.h"

namespace nr {

namespace {
// By index: a system may add another system (a tween system on first use) during a phase.
template <class F>
void ForEachSystem(Scene& s, F&& f) {
  for (size_t i = 0; i < s.systems().size(); ++i) f(*s.systems()[i]);
}
}  // namespace

Runtime::Runtime(PrefStore& prefs, uint64_t seed) : prefs_(prefs), random_(seed) {}

// Destroys the scene first, while the clocks, event log and random generator it may reach through
// this runtime still exist.
Runtime::~Runtime() { scene_.reset(); }

void Runtime::LogError(const std::string& message) {
  ++errorCount_;
  if (!quiet_) std::cerr << "error: " << message << "\n";
  events_.Add(time_.unscaledTime, "error", {{"message", message}});
}

void Runtime::Log(const std::string& message) {
  if (!quiet_) std::cerr << message << "\n";
  events_.Add(time_.unscaledTime, "log", {{"message", message}});
}

void Runtime::RecordEvent(const std::string& kind, nlohmann::json fields) {
  events_.Add(time_.unscaledTime, kind, std::move(fields));
}

void Runtime::LoadScene(const std::string& name) {
  auto e = buildList_.ByName(name);
  if (!e) {
    LogError("no scene named \"" + name + "\" in the build list");
    return;
  }
  // A later request in the same frame replaces this one.
  pendingLoad_ = *e;
}

void Runtime::LoadScene(int buildIndex) {
  auto e = buildList_.ByIndex(buildIndex);
  if (!e) {
    LogError("no scene at build index " + std::to_string(buildIndex));
    return;
  }
  pendingLoad_ = *e;
}

std::string Runtime::ScenePathByBuildIndex(int index) const {
  auto e = buildList_.ByIndex(index);
  return e ? e->file : std::string();
}

Scene& Runtime::CreateEmptyScene(const std::string& name, int buildIndex) {
  // The old scene is destroyed before the new one is constructed, so the two never overlap and
  // pointers into the old one end here.
  scene_.reset();
  scene_ = std::make_unique<Scene>(*this, name, buildIndex);
  time_.levelLoadTime = time_.time;
  for (auto& inst : installers_) inst(*scene_);
  return *scene_;
}

void Runtime::LoadSceneNow(const SceneEntry& entry) {
  Scene& s = CreateEmptyScene(entry.name, entry.index);
  RecordEvent("scene", {{"name", entry.name}, {"index", entry.index}});
  if (builder_) {
    s.BeginBatch();
    try {
      builder_(s, entry);
    } catch (...) {
      // Ends the batch on failure too, then passes the exception on to the caller.
      s.EndBatch();
      throw;
    }
    s.EndBatch();
  }
  ForEachSystem(s, [](SceneSystem& sys) { sys.AfterLoad(); });
}

bool Runtime::LoadSceneNowByName(const std::string& name) {
  auto e = buildList_.ByName(name);
  if (!e) {
    LogError("no scene named \"" + name + "\" in the build list");
    return false;
  }
  LoadSceneNow(*e);
  return true;
}

void Runtime::ApplyPendingLoad() {
  if (!pendingLoad_) return;
  // Copied and cleared before loading, so a LoadScene call made during the load stays pending for
  // the next frame instead of being wiped.
  SceneEntry e = *pendingLoad_;
  pendingLoad_.reset();
  try {
    LoadSceneNow(e);
  } catch (const ContentError& err) {
    // The old scene is gone; keep running an empty one rather than crash.
    LogError(err.what());
    CreateEmptyScene(e.name, e.index);
  }
}

void Runtime::Frame(double unscaledDt) {
  time_.unscaledDeltaTime = static_cast<float>(unscaledDt);
  time_.unscaledTime += unscaledDt;
  // The cap applies before the time scale, so a long stall adds at most maximumDeltaTime *
  // timeScale of game time and limits the fixed steps to catch up on. Unscaled time above takes
  // the full amount.
  double dt = std::min(unscaledDt, static_cast<double>(time_.maximumDeltaTime)) * time_.timeScale;
  time_.deltaTime = static_cast<float>(dt);
  time_.time += dt;

  for (auto& task : betweenFrames_) task();
  if (frameHook_) frameHook_(*this);
  Scene* s = scene_.get();
  if (s) {
    ForEachSystem(*s, [](SceneSystem& sys) { sys.BeforeFrame(); });
    s->RunStarts();
    // Fixed steps until the fixed clock catches up with game time.
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + 1e-9) {
      // With a step of 0.02 and game time going from 0 to 0.05, this runs at 0.02 and 0.04 and
      // leaves 0.01 for the next frame. The 1e-9 in the condition keeps rounding from delaying a
      // step that is due now.
      time_.fixedTime += time_.fixedDeltaTime;
      time_.inFixedStep = true;
      s->RunFixedUpdate();
      ForEachSystem(*s, [&](SceneSystem& sys) { sys.FixedStep(time_.fixedDeltaTime); });
      s->scheduler().RunFixedRoutines();
      time_.inFixedStep = false;
    }
    s->RunUpdate();
    s->scheduler().RunInvokes();
    s->scheduler().RunRoutines();
    ForEachSystem(*s, [&](SceneSystem& sys) { sys.AfterUpdate(time_.deltaTime); });
    s->RunLateUpdate();
    ForEachSystem(*s, [](SceneSystem& sys) { sys.AfterLateUpdate(); });
    s->scheduler().RunEndOfFrameRoutines();
    s->ProcessDestroyed();
    ForEachSystem(*s, [](SceneSystem& sys) { sys.EndFrame(); });
  }
  time_.timeSinceLevelLoad = time_.time - time_.levelLoadTime;
  ++time_.frameCount;
  // Must stay last: s points into the scene that this call may destroy.
  ApplyPendingLoad();
}

void Runtime::RunFor(double seconds, double frameDt) {
  // The small margin stops rounding from adding a frame: ten frames of 0.1 can sum to just under
  // 1, which still counts as one second.
  double end = time_.unscaledTime + seconds - 1e-9;
  while (time_.unscaledTime < end && !quitRequested_) Frame(frameDt);
}

}  // namespace nr
