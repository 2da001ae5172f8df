#pragma once
// Project-wide physics settings: gravity, the layer collision matrix and query behaviour.
// Content form (every key optional; unknown keys are errors):
//   { "gravity": [0, -9.81],
//     "ignore": [[8, 17], [17, 9]],        pairs of layers whose colliders pass through each other
//     "queriesHitTriggers": true,          ray casts and overlaps report trigger colliders
//     "queriesStartInColliders": true,     a ray starting inside a collider reports it at distance 0
//     "autoSyncTransforms": true,          queries first pick up transforms moved since the last step
//     "velocityIterations": 8, "positionIterations": 3 }
#include <string>

#include "platform/core/Math.h"

namespace nr {

struct PhysicsSettings {
  static constexpr int kLayers = 32;

  Vec2 gravity{0.0f, -9.81f};
  bool collides[kLayers][kLayers];  // symmetric; all true by default
  bool queriesHitTriggers = true;
  bool queriesStartInColliders = true;
  bool autoSyncTransforms = true;
  int velocityIterations = 8;
  int positionIterations = 3;

  PhysicsSettings();
  // Sets both (a, b) and (b, a); layers outside 0..31 are ignored.
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersCollide(int a, int b) const;
};

// Reads the settings file; throws ContentError ("<file>: <problem>") for a missing or malformed file.
PhysicsSettings LoadPhysicsSettings(const std::string& path);
// Parses settings text; `fileName` names the source in error messages.
PhysicsSettings ParsePhysicsSettings(const std::string& text, const std::string& fileName);

}  // namespace nr
