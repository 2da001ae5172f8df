#pragma once
#include "app/CommandLine.h"

namespace nr::app {
class GameContext;
// Runs without window or audio for the requested seconds, feeding the input script, then writes
// the dump and/or screenshot. Returns the exit status.
int RunHeadless(GameContext& game, const Options& opts);
}  // namespace nr::app
