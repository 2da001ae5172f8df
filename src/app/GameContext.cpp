/*
 * Owns one running game: the Runtime, the services its components look up, the component types and
 * the saved preferences. The constructor joins them and gives the Runtime a builder, and from then
 * on a scene load comes back through BuildScene to BuildFile, which picks the JSON or the Tiled
 * loader by extension. Other methods load a map or scene from outside the build list, reload the
 * current scene, and report trouble with saving. The two static finders locate the content and art
 * folders before a game exists.
 */
#include "app/GameContext.h"

#include <filesystem>

#include "app/ComponentTypes.h"
#include "app/EngineInstall.h"
#include "platform/core/ContentError.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/GameObject.h"
#include "platform/tiled/TmxMap.h"

#include <optional>

namespace fs = std::filesystem;

namespace nr::app {

// The parameters are moved from in the initialiser list, so the body has to use contentDir_ and
// prefs_. The callbacks capture this, so the object must stay at one address while the Runtime
// lives.
GameContext::GameContext(std::string contentDir, std::unique_ptr<PrefStore> prefs, uint64_t seed)
    : contentDir_(std::move(contentDir)), prefs_(std::move(prefs)) {
  rt_ = std::make_unique<Runtime>(*prefs_, seed);
  ads_ = std::make_unique<Advertising>(*rt_);
  ads_->SetSettings(&settings_);
  urls_ = std::make_unique<UrlOpener>(*rt_);
  rt_->SetService<Input>(&input_);
  rt_->SetService<Advertising>(ads_.get());
  http_ = std::make_unique<HttpService>(*rt_);
  rt_->SetService<HttpService>(http_.get());
  rt_->AddBetweenFrames([this] { http_->DeliverAnswers(); });
  rt_->SetService<Settings>(&settings_);
  rt_->SetService<UrlOpener>(urls_.get());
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
  http_.reset();
}

// Logs a problem once for as long as it lasts: the flag is cleared only when the error is gone, so
// a later failure is logged again. The returned text is empty when all is well.
const std::string& GameContext::WatchSaves() {
  prefs_->Refresh();
  const std::string& problem = prefs_->LastError();
  if (problem.empty()) {
    saveProblemReported_ = false;
  } else if (!saveProblemReported_) {
    saveProblemReported_ = true;
    rt_->LogError(problem + "; progress is kept in memory and saving is retried");
  }
  return problem;
}

bool GameContext::FinishSaving() {
  if (prefs_->Flush()) return true;
  if (!saveProblemReported_) {
    saveProblemReported_ = true;
    rt_->LogError(prefs_->LastError());
  }
  return false;
}

// The scene is named after the file without its extension, so "maps/cave.tmx" stands in for a
// listed "cave".
void GameContext::LoadLevelFile(const std::string& path) {
  SceneEntry entry;
  entry.name = fs::path(path).stem().string();
  entry.file = path;  // absolute: the builder's content-relative join keeps it as it is
  BuildList& list = rt_->buildList();
  if (auto known = list.ByName(entry.name)) {
    entry.index = known->index;  // the map stands in for the listed level of its name for this run
  } else {
    // Test scenes take indexes from 61 up; the map gets the first free one for this run, so that
    // restarting and dying reload it like any level.
    entry.index = 61;
    while (list.ByIndex(entry.index)) ++entry.index;
  }
  list.Add(entry);
  rt_->LoadSceneNow(entry);
}

// Does nothing when no scene is loaded or the build list doesn't know it. The index alone isn't
// enough, because LoadSceneFile can load a scene under any index; if the names differ, the name
// decides.
void GameContext::ReloadScene() {
  Scene* current = rt_->scene();
  if (!current) return;
  auto entry = rt_->buildList().ByIndex(current->buildIndex());
  if (!entry || entry->name != current->name()) entry = rt_->buildList().ByName(current->name());
  if (!entry) return;
  const fs::path file = fs::path(contentDir_) / entry->file;
  // Read the map first: a map broken while editing is reported and the level plays on.
  if (file.extension() == ".tmx") TmxMap::Load(file);
  // Copied as values before the load, because the objects belong to the scene being replaced.
  std::optional<Vec3> hero, camera;
  if (GameObject* h = current->FindWithTag("Player")) hero = h->transform().position();
  if (GameObject* c = current->FindWithTag("Cam")) camera = c->transform().position();
  rt_->LoadSceneNow(*entry);
  Scene* fresh = rt_->scene();
  if (GameObject* h = hero ? fresh->FindWithTag("Player") : nullptr) h->transform().SetPosition(*hero);
  if (GameObject* c = camera ? fresh->FindWithTag("Cam") : nullptr) {
    Vec3 p = c->transform().position();
    // Only x is carried over: a camera at x 40 returns to 40, with the height and depth the fresh
    // scene gives it.
    c->transform().SetPosition({camera->x, p.y, p.z});
  }
}

// Prefers the entry with index 0, otherwise takes the first the list holds; an empty list gives an
// empty name.
std::string GameContext::FirstSceneName() const {
  const auto& entries = rt_->buildList().entries();
  if (entries.empty()) return {};
  auto it = entries.find(0);
  return (it != entries.end() ? it->second : entries.begin()->second).name;
}

void GameContext::BuildScene(Scene& scene, const SceneEntry& entry) {
  BuildFile(scene, (fs::path(contentDir_) / entry.file).string());
}

// Takes the path as given, not relative to the content folder, by swapping the builder for this
// one load. The usual builder is put back on failure too, or later loads would look for listed
// files without the content folder.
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
  // The comparison is case-sensitive, so "cave.TMX" is refused.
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

// A folder given by the caller is used or refused, with no fallback. Otherwise the places beside
// the program come before the source folder: for /usr/bin/nightraven these are /usr/bin/content
// and /usr/share/nightraven/content.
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

// Baked art is optional, so an empty string is returned where FindContentDir would throw.
std::string GameContext::FindBakedArtDir() {
  std::error_code ec;
  const fs::path exe = fs::canonical("/proc/self/exe", ec);
  if (ec) return {};
  const fs::path dir = exe.parent_path();
  for (fs::path p : {dir / "art", dir / ".." / "share" / "nightraven" / "art"})
    if (fs::is_directory(p, ec)) return p.lexically_normal().string();
  return {};
}

}  // namespace nr::app
