#pragma once
#include "app/CommandLine.h"

namespace nr::app {
class GameContext;
// Opens the game window and runs until it is closed. Returns the exit status; where no display
// can be opened it says so in one line and names --headless.
int RunWindowed(GameContext& game, const Options& opts);
}  // namespace nr::app
