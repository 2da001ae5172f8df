#include "enemies/EnemyTypes.h"

#include "enemies/Chimera.h"
#include "enemies/DragonAnimator.h"
#include "enemies/DragonDie.h"
#include "enemies/DragonWalk.h"
#include "enemies/EnemyHitBox.h"
#include "enemies/EnemyOnGround.h"
#include "enemies/Flier.h"
#include "enemies/HPFlyDrogon.h"
#include "enemies/LineShooter.h"
#include "enemies/MovingPlatform.h"
#include "enemies/OngDan.h"
#include "enemies/WaveHit.h"
#include "enemies/fireball.h"
#include "enemies/jumpboss.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEnemyTypes(TypeRegistry& types) {
  types.Add<MovingPlatform>();
  types.Add<EnemyOnGround>();
  types.Add<DragonWalk>();
  types.Add<DragonAnimator>();
  types.Add<DragonDie>();
  types.Add<WaveHit>();
  types.Add<Wave>();
  types.Add<Sniper>();
  types.Add<BanTen>();
  types.Add<OngDan>();
  types.Add<fireball>();
  types.Add<jumpboss>();
  types.Add<Chimera>();
  types.Add<Enemy_FlyA>();
  types.Add<Enemy_FlyingA>();
  types.Add<Enemy_FlyBoss>();
  types.Add<HPFlyDrogon>();
  types.Add<EnemyHitBox>();
}

}  // namespace nr
