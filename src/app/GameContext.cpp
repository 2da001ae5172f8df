#include "app/GameContext.h"

#include <filesystem>

#include "app/ComponentTypes.h"
#include "app/EngineInstall.h"
#include "platform/core/ContentError.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"

namespace fs = std::filesystem;

namespace nr::app {

GameContext::GameContext(std::string contentDir, std::unique_ptr<PrefStore> prefs, uint64_t seed)
    : contentDir_(std::move(contentDir)), prefs_(std::move(prefs)) {
  rt_ = std::make_unique<Runtime>(*prefs_, seed);
  ads_ = std::make_unique<Advertising>(*rt_);
  rt_->SetService<Input>(&input_);
  rt_->SetService<Advertising>(ads_.get());
  rt_->SetService<Settings>(&settings_);
  // A rewarded video still waiting when its scene goes must not call into the next one.
  rt_->AddSystemInstaller([this](Scene&) { ads_->DropPending(); });
  RegisterComponentTypes(types_);
  rt_->SetService<TypeRegistry>(&types_);  // components that build templates by name need the types
  rt_->buildList() = BuildList::Load((fs::path(contentDir_) / "scenes.json").string());
  InstallEngine(*rt_, contentDir_);
  rt_->SetSceneBuilder([this](Scene& s, const SceneEntry& e) { BuildScene(s, e); });
}

GameContext::~GameContext() {
  rt_.reset();  // scenes go before the services they use
}

std::string GameContext::FirstSceneName() const {
  const auto& entries = rt_->buildList().entries();
  if (entries.empty()) return {};
  auto it = entries.find(0);
  return (it != entries.end() ? it->second : entries.begin()->second).name;
}

void GameContext::BuildScene(Scene& scene, const SceneEntry& entry) {
  BuildFile(scene, (fs::path(contentDir_) / entry.file).string());
}

void GameContext::LoadSceneFile(const std::string& path, const std::string& sceneName, int buildIndex) {
  SceneEntry e{buildIndex, sceneName, path};
  rt_->SetSceneBuilder([this](Scene& s, const SceneEntry& entry) { BuildFile(s, entry.file); });
  try {
    rt_->LoadSceneNow(e);
  } catch (...) {
    rt_->SetSceneBuilder([this](Scene& s, const SceneEntry& en) { BuildScene(s, en); });
    throw;
  }
  rt_->SetSceneBuilder([this](Scene& s, const SceneEntry& en) { BuildScene(s, en); });
}

void GameContext::BuildFile(Scene& scene, const std::string& path) {
  fs::path file = path;
  std::string ext = file.extension().string();
  if (ext == ".json") {
    SceneJsonLoader loader(scene, types_, rt_->resources());
    loader.LoadFile(file.string());
  } else if (ext == ".tmx") {
    BuildLevel(scene, types_, rt_->resources(), file.string(), contentDir_);
  } else {
    throw ContentError(file.string(), "unknown scene file type (expected .json or .tmx)");
  }
}

std::string GameContext::FindContentDir(const std::string& given, const std::string& argv0) {
  auto ok = [](const fs::path& p) { return fs::exists(p / "scenes.json"); };
  if (!given.empty()) {
    if (!ok(given)) throw ContentError(given, "not a content folder (no scenes.json)");
    return given;
  }
  std::error_code ec;
  fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  fs::path dir = exe.parent_path();
  for (fs::path p : {dir / "content", dir / ".." / "share" / "nightraven" / "content"})
    if (ok(p)) return p.lexically_normal().string();
  if (ok(NR_SOURCE_CONTENT_DIR)) return NR_SOURCE_CONTENT_DIR;
  throw ContentError(dir.string(), "cannot find the game content (use --content DIR)");
}

}  // namespace nr::app
