#pragma once
// Plays an input script into a running game: keys and touches go to the input state, clicks to UI
// buttons, calls to operations by name, ad answers to the advertising stand-in.
#include "platform/input/InputScript.h"

namespace nr::app {
class GameContext;

class ScriptDriver {
 public:
  ScriptDriver(GameContext& game, InputScript script) : game_(game), script_(std::move(script)) {}
  // Hands over every event due by the current unscaled time.
  void Feed();

 private:
  void Apply(const ScriptEvent& e);
  GameContext& game_;
  InputScript script_;
};

}  // namespace nr::app
