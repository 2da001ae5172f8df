/*
 * Fills a TypeRegistry with the component types of the engine and the game, so that content can
 * name them. Physics hands over a list of type descriptions, single engine components are added by
 * their class, and audio, UI and the game's areas add their own through a function each.
 * GameContext calls this once while it is being built, before any scene is loaded.
 */
#include "app/ComponentTypes.h"

#include "effects/EffectTypes.h"
#include "enemies/EnemyTypes.h"
#include "leaderboard/LeaderboardTypes.h"
#include "level/LevelTypes.h"
#include "menus/MenuTypes.h"
#include "menus/TouchTypes.h"
#include "platform/anim/Animator.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/audio/AudioInstall.h"
#include "platform/core/TypeRegistry.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/PhysicsInstall.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileLayerRenderer.h"
#include "platform/render/TileAnimator.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/services/LeaderboardClient.h"
#include "platform/ui/UIInstall.h"
#include "player/PlayerTypes.h"
#include "progress/ProgressTypes.h"

namespace nr::app {

// A new component belongs in its area's function where there is one, otherwise in the list here.
void RegisterComponentTypes(TypeRegistry& types) {
  for (const TypeInfo* t : PhysicsComponentTypes()) types.Add(*t);
  types.Add<Camera>();
  types.Add<SpriteRenderer>();
  types.Add<TileLayerRenderer>();
  types.Add<TileAnimator>();
  types.Add<ParallaxLayer>();
  types.Add<Animator>();
  types.Add<SkeletonRenderer>();
  types.Add<ParticleSystem>();
  types.Add<LeaderboardClient>();
  RegisterAudioTypes(types);
  RegisterUITypes(types);
  RegisterProgressTypes(types);
  RegisterPlayerTypes(types);
  RegisterLevelTypes(types);
  RegisterEnemyTypes(types);
  RegisterEffectTypes(types);
  RegisterLeaderboardTypes(types);
  RegisterMenuTypes(types);
  RegisterTouchTypes(types);
}

}  // namespace nr::app
