#include "app/HeadlessRunner.h"

#include <fstream>
#include <iostream>
#include <optional>

#include "app/FrameTimes.h"
#include "app/GameContext.h"
#include "app/ScriptDriver.h"
#include "app/StateDump.h"
#include "platform/input/InputScript.h"
#include "platform/render/SceneCapture.h"

namespace nr::app {

int RunHeadless(GameContext& game, const Options& opts) {
  std::optional<ScriptDriver> driver;
  if (!opts.inputFile.empty()) driver.emplace(game, InputScript::Load(opts.inputFile));
  Runtime& rt = game.runtime();
  std::optional<FrameTimes> times;
  if (!opts.frameTimesFile.empty()) times.emplace(static_cast<size_t>(opts.seconds * 60) + 2);
  rt.SetFrameHook([&](Runtime&) {
    if (times) times->Mark();
    if (driver) driver->Feed();
    game.input().BeginFrame();
  });
  rt.RunFor(opts.seconds);
  rt.SetFrameHook(nullptr);
  if (times) {
    times->Mark();
    std::string error;
    if (!times->Write(opts.frameTimesFile, error)) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
  }

  if (!opts.dumpFile.empty()) {
    std::string text = DumpState(rt).dump(1);
    if (opts.dumpFile == "-") {
      std::cout << text << "\n";
    } else {
      std::ofstream out(opts.dumpFile, std::ios::binary | std::ios::trunc);
      out << text << "\n";
      if (!out) {
        std::cerr << "error: cannot write the dump to " << opts.dumpFile << "\n";
        return 1;
      }
    }
  }
  if (!opts.screenshotFile.empty() && rt.scene()) {
    std::string error;
    if (!RenderSceneToPng(*rt.scene(), opts.screenshotFile, 1280, 720, &error)) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace nr::app
