#include "app/ArtBaker.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <system_error>

#include "app/GameContext.h"
#include "platform/core/BuildList.h"
#include "platform/core/Runtime.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/store/PrefStore.h"

namespace nr::app {

namespace fs = std::filesystem;

namespace {

// Whether files can be made in `folder` (made first when missing).
bool CanWriteIn(const fs::path& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (!fs::is_directory(folder, ec)) return false;
  const fs::path probe = folder / ".bake-probe";
  const bool written = static_cast<bool>(std::ofstream(probe, std::ios::binary) << 'x');
  fs::remove(probe, ec);
  return written;
}

}  // namespace

int BakeArt(const std::string& contentDir, const std::string& folder) {
  if (folder.empty() || !CanWriteIn(folder)) {
    std::cerr << "error: --bake-art: cannot write to \"" << folder << "\"\n";
    return 1;
  }
  int status = 0;
  const BuildList scenes = BuildList::Load((fs::path(contentDir) / "scenes.json").string());
  for (const auto& [index, entry] : scenes.entries()) {
    // A game of its own for each scene, so that only one scene's art is held at a time; art an
    // earlier scene baked is read back from the folder, not drawn again.
    GameContext game(contentDir, std::make_unique<PrefStore>(), 1);
    game.runtime().SetQuietLog(true);
    SpriteLibrary& sprites = *game.runtime().GetService<SpriteLibrary>();
    sprites.SetRasterCache(folder);
    game.runtime().LoadSceneNowByName(entry.name);
    for (const std::string& problem : sprites.Realize()) {
      std::cerr << "error: " << entry.name << ": " << problem << "\n";
      status = 1;
    }
  }  // each game's end waits for its library's writes
  return status;
}

}  // namespace nr::app
