// Night Raven: command line, content and preference set-up, then the window or headless loop.
#include <SDL2/SDL_filesystem.h>
#include <malloc.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <stdexcept>

#include "app/ArtBaker.h"
#include "app/CommandLine.h"
#include "app/ComponentTypes.h"
#include "app/GameContext.h"
#include "app/HeadlessRunner.h"
#include "app/TiledProjectWriter.h"
#include "app/WindowRunner.h"
#include "platform/core/ContentError.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/SdlMemory.h"

using namespace nr;
using namespace nr::app;

namespace {

constexpr const char* kOrganisation = "NightRaven";
constexpr const char* kApplication = "NightRaven";

// The per-user folder SDL would use, for when SDL could not create it: saving then names the
// folder that cannot be made, and keeps trying, instead of the game quietly keeping nothing.
std::string FallbackPerUserFile(const char* name) {
  std::filesystem::path base;
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) base = data;
  else if (const char* home = std::getenv("HOME"); home && *home) base = std::filesystem::path(home) / ".local" / "share";
  else return {};
  return (base / kOrganisation / kApplication / name).string();
}

std::string PerUserFile(const char* name) {
  char* dir = SDL_GetPrefPath(kOrganisation, kApplication);
  if (!dir) return FallbackPerUserFile(name);
  std::string path = std::string(dir) + name;
  SDL_free(dir);
  return path;
}

// The settings named on the command line must exist and be valid (exit 2 or 1 otherwise); the
// per-user default file may be missing (a fresh install) and, when damaged, is reported and left
// as it is while the run uses defaults.
Settings LoadSettings(const Options& opts) {
  if (!opts.settingsFile.empty()) {
    if (!std::filesystem::exists(opts.settingsFile))
      throw std::invalid_argument("--settings: no such file: " + opts.settingsFile);
    return Settings::Load(opts.settingsFile);
  }
  std::string file = PerUserFile("settings.json");
  if (file.empty()) return {};
  try {
    return Settings::Load(file);
  } catch (const ContentError& e) {
    std::cerr << "warning: " << e.what() << "; using default settings\n";
    return {};
  }
}

int Run(const Options& opts, const char* argv0) {
  std::string content = GameContext::FindContentDir(opts.contentDir, argv0);
  if (!opts.tiledProjectFile.empty()) {
    TypeRegistry types;
    RegisterComponentTypes(types);
    WriteTiledProject(types, content, opts.tiledProjectFile);
    return 0;
  }
  if (!opts.bakeArtDir.empty()) return BakeArt(content, opts.bakeArtDir);
  Settings settings = LoadSettings(opts);
  std::string prefsFile = opts.prefsFile.empty() ? PerUserFile("prefs.json") : opts.prefsFile;
  auto prefs = std::make_unique<PrefStore>();
  prefs->SetBackgroundSaving(true);  // a save never holds up a frame
  if (!prefsFile.empty()) prefs->Open(prefsFile);
  else std::cerr << "warning: no per-user folder for saved progress (neither XDG_DATA_HOME nor HOME is set); progress will not be kept\n";
  if (prefs->LoadProblem()) std::cerr << "warning: " << *prefs->LoadProblem() << "\n";

  GameContext game(content, std::move(prefs), opts.seed);
  game.SetSettings(std::move(settings));
  if (game.prefs().LoadProblem()) game.runtime().RecordEvent("log", {{"message", *game.prefs().LoadProblem()}});
  game.runtime().SetQuietLog(false);
  if (!opts.levelFile.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(opts.levelFile, ec)) {
      std::cerr << "error: --level: no map file \"" << opts.levelFile << "\"\n";
      return 2;
    }
    game.LoadLevelFile(std::filesystem::absolute(opts.levelFile).lexically_normal().string());
  } else {
    std::string scene = opts.scene.empty() ? game.FirstSceneName() : opts.scene;
    if (!game.runtime().buildList().ByName(scene)) {
      std::cerr << "error: no scene named \"" << scene << "\" in the build list\n";
      return 2;
    }
    game.runtime().LoadSceneNowByName(scene);
  }
  int status = opts.headless ? RunHeadless(game, opts) : RunWindowed(game, opts);
  if (!game.FinishSaving() && status == 0) status = 1;  // progress that was not kept is a failure
  return status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef __GLIBC__
  // Pixel buffers (decoded art, atlas pages) are megabytes each and many are short-lived: give
  // every block of a megabyte or more back to the system when it is freed, instead of letting the
  // allocator's moving threshold keep them in its heap (about 20 MB more at the peak of a window).
  mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
  UseLargePagesForSdl();  // before anything of SDL's is allocated
  Options opts;
  try {
    opts = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::invalid_argument& e) {
    std::cerr << "nightraven: " << e.what() << "\n";
    return 2;
  }
  if (opts.help) {
    std::cout << UsageText();
    return 0;
  }
  if (opts.version) {
    std::cout << "nightraven " << NR_VERSION << "\n";
    return 0;
  }
  try {
    return Run(opts, argv[0]);
  } catch (const ContentError& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  } catch (const std::invalid_argument& e) {  // a bad input script
    std::cerr << "error: " << e.what() << "\n";
    return 2;
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
}
