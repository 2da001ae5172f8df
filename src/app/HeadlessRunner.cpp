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

namespace {
constexpr size_t kUndumpedEventLimit = 1000;
}  // namespace

int RunHeadless(GameContext& game, const Options& opts) {
  std::optional<ScriptDriver> driver;
  if (!opts.inputFile.empty()) driver.emplace(game, InputScript::Load(opts.inputFile));
  Runtime& rt = game.runtime();
  // Only the dump reads the event log; without one a long run keeps just the newest events.
  if (opts.dumpFile.empty()) rt.events().SetLimit(kUndumpedEventLimit);
  // Answers arrive in the frame after their request, so that runs repeat exactly.
  game.http().SetWaitForAnswers(true);
  std::optional<FrameTimes> times;
  if (!opts.frameTimesFile.empty()) times.emplace(static_cast<size_t>(opts.seconds * 60) + 2);
  rt.SetFrameHook([&](Runtime&) {
    if (times) times->Mark();
    if (driver) driver->Feed();
    game.input().BeginFrame();
    game.WatchSaves();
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
  // The values are on the disk before the dump says what they are.
  game.FinishSaving();

  if (!opts.dumpFile.empty()) {
    std::string text = DumpState(rt).dump(1);
    if (opts.dumpFile == "-") {
      std::cout << text << "\n";
      std::cout.flush();
      if (!std::cout) {
        std::cerr << "error: cannot write the dump to standard output\n";
        return 1;
      }
    } else {
      std::ofstream out(opts.dumpFile, std::ios::binary | std::ios::trunc);
      out << text << "\n";
      out.close();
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
  // Every error of the run (a font that would not load, a value that was refused, a save that
  // failed) already has its line on stderr; the run as a whole failed.
  return rt.errorCount() == 0 ? 0 : 1;
}

}  // namespace nr::app
