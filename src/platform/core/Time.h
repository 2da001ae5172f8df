#pragma once
// Game time (scaled) and unscaled time, advanced by the runtime each frame and fixed step.
namespace nr {

struct GameTime {
  float timeScale = 1.0f;
  double time = 0;              // game time: sum of scaled frame deltas
  double fixedTime = 0;         // game time of the last fixed step
  double unscaledTime = 0;
  double timeSinceLevelLoad = 0;
  double levelLoadTime = 0;     // game time at which the current scene was loaded
  float deltaTime = 0;          // inside FixedUpdate this is the fixed delta, as in the reference engine
  float unscaledDeltaTime = 0;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 0.1f;  // a long frame runs at most this much game time
  long frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace nr
