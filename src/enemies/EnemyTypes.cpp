#include "enemies/EnemyTypes.h"

#include "enemies/Boom.h"
#include "enemies/CaiLo.h"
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
#include "enemies/ThungGo.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEnemyTypes(TypeRegistry& types) {
  (void)types;
  types.Add<MovingPlatform>();
  types.Add<Boom>();
  types.Add<CaiLo>();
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
}

}  // namespace nr
