#pragma once
// The command line:
//   nightraven [--scene NAME] [--prefs FILE] [--settings FILE] [--seed N]
//              [--headless] [--seconds S] [--input FILE] [--dump FILE|-] [--screenshot FILE.png]
//              [--frame-times FILE] [--content DIR] [--level FILE.tmx] [--write-tiled-project FILE]
//              [--bake-art DIR] [--help] [--version]
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nr::app {

struct Options {
  std::string scene;        // empty: the first-start scene
  std::string prefsFile;    // empty: the per-user location
  std::string settingsFile;
  uint64_t seed = 1;
  bool seedGiven = false;
  bool headless = false;
  double seconds = 10;
  std::string inputFile;
  std::string dumpFile;     // "-" is standard output
  std::string screenshotFile;
  std::string frameTimesFile;  // headless: each frame's wall-clock time, for performance checks
  std::string contentDir;
  std::string levelFile;          // a map played directly, outside the build list
  std::string tiledProjectFile;   // write the Tiled project file there and stop
  std::string bakeArtDir;         // rasterise every scene's art into a raster cache there and stop
  bool help = false;
  bool version = false;
};

// Throws std::invalid_argument with a one-line message for a bad command line.
Options ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace nr::app
