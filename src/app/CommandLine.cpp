/*
 * Turns the argument list into an Options value in one pass from left to right, then checks the
 * combinations that depend on more than one option. Each problem is thrown as
 * std::invalid_argument and the first one found ends the parse, so a caller gets either a complete
 * Options or none. Nothing is opened or run here: file names are stored as given, and options such
 * as --help only set a field for the caller to act on.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace nr::app {

// The defaults quoted in the text (seed 1, 10 seconds) repeat the initial values in Options and
// have to change with them.
const char* UsageText() {
  return "Usage: nightraven [options]\n"
         "\n"
         "Night Raven: a side-scrolling ninja platformer.\n"
         "\n"
         "Options:\n"
         "  --scene NAME         start in this scene (a name from the build list) instead of the first-start scene\n"
         "  --prefs FILE         keep saved progress in FILE instead of the per-user location\n"
         "  --settings FILE      read service settings (leaderboard address and codes, advertising) from FILE\n"
         "  --seed N             seed of the random generator (default 1)\n"
         "  --headless           run without window or audio device, as fast as possible\n"
         "  --seconds S          headless: run for S seconds of unscaled time (default 10)\n"
         "  --input FILE         headless: feed the input script FILE\n"
         "  --dump FILE|-        headless: write the state dump (JSON) to FILE, or - for standard output\n"
         "  --screenshot FILE    headless: render the last frame to the PNG file FILE\n"
         "  --frame-times FILE   headless: write each frame's wall-clock time (microseconds) to FILE\n"
         "  --content DIR        read the game content from DIR\n"
         "  --level FILE.tmx     play the Tiled map FILE.tmx directly, outside the build list\n"
         "  --write-tiled-project FILE\n"
         "                       write the Tiled project file (every prefab and component with its\n"
         "                       typed fields, for Tiled's custom types) to FILE and stop\n"
         "  --bake-art DIR       rasterise the art of every scene of the build list into a raster\n"
         "                       cache in DIR (the art shipped with the game, so that a first start\n"
         "                       need not draw it) and stop\n"
         "  --help               show this text\n"
         "  --version            show the version\n"
         "\n"
         "Keys: arrows or a/d run, Space jumps (and double-jumps, and jumps off walls), l dashes,\n"
         "Return throws a shuriken, ' strikes with the sword, Escape pauses, F11 toggles full screen,\n"
         "F5 reloads the level from disk (the hero keeps his place).\n"
         "A game pad: stick or d-pad to run, A jump, B dash, X throw, Y strike, Start pause.\n";
}

namespace {
// Accepts v only if strtod uses all of it: "2.5" gives 2.5, while "2.5s" stops at the s and is
// refused. The empty string needs its own test because there the end pointer does equal the end of
// the text. errno is cleared first, since strtod sets it on a range error but never resets it;
// isfinite refuses "inf" and "nan", which strtod reads without error.
double ParseDouble(const std::string& opt, const std::string& v) {
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(v.c_str(), &end);
  if (v.empty() || end != v.c_str() + v.size() || errno != 0 || !std::isfinite(d))
    throw std::invalid_argument(opt + " expects a number, got \"" + v + "\"");
  return d;
}
}  // namespace

// A repeated option overwrites its earlier value, so the last one counts. The checks after the
// loop see the final values, so the order of the options doesn't matter to them.
Options ParseCommandLine(const std::vector<std::string>& args) {
  Options o;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument and moves i past it, so that the loop doesn't read it as an option.
    // It is taken whatever it looks like: "--scene --headless" asks for a scene named
    // "--headless".
    auto value = [&]() -> std::string {
      if (i + 1 >= args.size()) throw std::invalid_argument(a + " needs a value");
      return args[++i];
    };
    if (a == "--help" || a == "-h") o.help = true;
    else if (a == "--version") o.version = true;
    else if (a == "--headless") o.headless = true;
    else if (a == "--scene") o.scene = value();
    else if (a == "--prefs") o.prefsFile = value();
    else if (a == "--settings") o.settingsFile = value();
    else if (a == "--input") o.inputFile = value();
    else if (a == "--dump") o.dumpFile = value();
    else if (a == "--screenshot") o.screenshotFile = value();
    else if (a == "--frame-times") o.frameTimesFile = value();
    else if (a == "--content") o.contentDir = value();
    else if (a == "--level") o.levelFile = value();
    else if (a == "--write-tiled-project") o.tiledProjectFile = value();
    else if (a == "--bake-art") o.bakeArtDir = value();
    else if (a == "--seconds") {
      o.seconds = ParseDouble(a, value());
      if (o.seconds < 0 || o.seconds > 1e6) throw std::invalid_argument("--seconds must be between 0 and 1000000");
    } else if (a == "--seed") {
      std::string v = value();
      char* end = nullptr;
      errno = 0;
      // strtoull accepts a minus sign and wraps the number around, so "-1" would become the
      // largest seed; the test of the first character refuses it.
      unsigned long long s = std::strtoull(v.c_str(), &end, 10);
      if (v.empty() || v[0] == '-' || end != v.c_str() + v.size() || errno != 0)
        throw std::invalid_argument("--seed expects a whole number, got \"" + v + "\"");
      o.seed = s;
      // Lets a caller tell an explicit "--seed 1" from the default, which has the same value.
      o.seedGiven = true;
    } else {
      throw std::invalid_argument("unknown option \"" + a + "\" (see --help)");
    }
  }
  if (!o.levelFile.empty() && !o.scene.empty()) throw std::invalid_argument("--level and --scene cannot be combined");
  // The length test comes first because substr would throw on a start beyond the end. Five
  // characters are the least that leave a name before the extension: "a.tmx" passes, ".tmx"
  // doesn't.
  if (!o.levelFile.empty() && (o.levelFile.size() < 5 || o.levelFile.substr(o.levelFile.size() - 4) != ".tmx"))
    throw std::invalid_argument("--level expects a Tiled map (.tmx), got \"" + o.levelFile + "\"");
  if (!o.headless && (!o.inputFile.empty() || !o.dumpFile.empty() || !o.screenshotFile.empty() ||
                      !o.frameTimesFile.empty()))
    throw std::invalid_argument("--input, --dump, --screenshot and --frame-times need --headless");
  return o;
}

}  // namespace nr::app
