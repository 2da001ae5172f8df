/*
 * Adds the component classes of the enemies and the traps to the registry it is given, in one pass
 * and with no state of its own. Each Add takes its class as a template argument, so the class
 * definition has to be included here. A new component of this folder that content is to load needs
 * its Add line as well as its include.
 */
#include "enemies/EnemyTypes.h"

#include "enemies/Boom.h"
#include "enemies/CaiLo.h"
#include "enemies/Chimera.h"
#include "enemies/DragonAnimator.h"
#include "enemies/DragonDie.h"
#include "enemies/DragonWalk.h"
#include "enemies/EnemyHitBox.h"
#include "enemies/EnemyOnGround.h"
#include "enemies/fireball.h"
#include "enemies/Flier.h"
#include "enemies/HPFlyDrogon.h"
#include "enemies/jumpboss.h"
#include "enemies/LineShooter.h"
#include "enemies/LinhCamKiem.h"
#include "enemies/LinhCamKiemAnimation.h"
#include "enemies/LinhDash.h"
#include "enemies/LinhDashAnimator.h"
#include "enemies/LinhGacKG.h"
#include "enemies/LinhGacKGAnimator.h"
#include "enemies/LinhGacKK.h"
#include "enemies/LinhGacSung.h"
#include "enemies/LinhGacSungAnimation.h"
#include "enemies/LinhGai.h"
#include "enemies/LinhGaiShield.h"
#include "enemies/LinhNemBom.h"
#include "enemies/LinhNemBomAnimator.h"
#include "enemies/MovingPlatform.h"
#include "enemies/OngDan.h"
#include "enemies/OrochiAnimation.h"
#include "enemies/OrochiBoss.h"
#include "enemies/OrochiSoul.h"
#include "enemies/ThungGo.h"
#include "enemies/CotPhunDoc.h"
#include "enemies/CotPhunDocSole.h"
#include "enemies/DatTut.h"
#include "enemies/DauBiNgo.h"
#include "enemies/LuuDan.h"
#include "enemies/Orb.h"
#include "enemies/Trap1.h"
#include "enemies/Trap2.h"
#include "enemies/Trap2Childrent.h"
#include "enemies/Trap3.h"
#include "enemies/Trap6.h"
#include "enemies/Trap7.h"
#include "enemies/TrapBayGau.h"
#include "enemies/TrapLong.h"
#include "enemies/TrapLongCaiLong.h"
#include "enemies/TrapLongLinh.h"
#include "enemies/TrapMay.h"
#include "enemies/TrapSet.h"
#include "enemies/WaveHit.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEnemyTypes(TypeRegistry& types) {
  types.Add<MovingPlatform>();
  // Derives from MovingPlatform and reflects no fields or methods of its own.
  types.Add<EnemyOnGround>();
  types.Add<DragonWalk>();
  types.Add<DragonAnimator>();
  types.Add<DragonDie>();
  types.Add<WaveHit>();
  // Wave, Sniper and BanTen have no include of their own name: their classes come in through the
  // other headers, so a header here can supply more than one Add line.
  types.Add<Wave>();
  types.Add<Sniper>();
  types.Add<BanTen>();
  types.Add<OngDan>();
  types.Add<fireball>();
  types.Add<jumpboss>();
  types.Add<Chimera>();
  types.Add<OrochiBoss>();
  types.Add<OrochiSoul>();
  types.Add<OrochiAnimation>();
  // The three flier kinds are added, but not their shared base Flier, which only supplies
  // behaviour. A further kind derived from it needs a line of its own here.
  types.Add<Enemy_FlyA>();
  types.Add<Enemy_FlyingA>();
  types.Add<Enemy_FlyBoss>();
  types.Add<HPFlyDrogon>();
  types.Add<EnemyHitBox>();
  types.Add<Boom>();
  types.Add<CaiLo>();
  // The walking soldiers are handled in the same way: the classes derived from FootSoldier are
  // listed and FootSoldier itself is not.
  types.Add<LinhCamKiem>();
  types.Add<LinhCamKiemAnimation>();
  types.Add<LinhDash>();
  types.Add<LinhDashAnimator>();
  types.Add<LinhGacKG>();
  types.Add<LinhGacKGAnimator>();
  types.Add<LinhGacKK>();
  types.Add<LinhGacSung>();
  types.Add<LinhGacSungAnimation>();
  types.Add<LinhGai>();
  types.Add<LinhGaiShield>();
  types.Add<LinhNemBom>();
  types.Add<LinhNemBomAnimator>();
  types.Add<ThungGo>();
  // Traps and hazards.
  types.Add<LuuDan>();
  types.Add<TrapBayGau>();
  types.Add<TrapLong>();
  types.Add<TrapLongCaiLong>();
  types.Add<TrapLongLinh>();
  types.Add<TrapMay>();
  types.Add<TrapSet>();
  types.Add<Trap1>();
  types.Add<Trap2>();
  types.Add<Trap2Childrent>();
  types.Add<Trap3>();
  types.Add<Trap6>();
  types.Add<Trap7>();
  types.Add<CotPhunDoc>();
  types.Add<CotPhunDocSole>();
  types.Add<DatTut>();
  types.Add<DauBiNgo>();
  types.Add<Orb>();
}

}  // namespace nr
