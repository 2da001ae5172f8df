#include "enemies/EnemyTypes.h"

#include "enemies/CotPhunDoc.h"
#include "enemies/CotPhunDocSole.h"
#include "enemies/DatTut.h"
#include "enemies/DauBiNgo.h"
#include "enemies/LuuDan.h"
#include "enemies/MovingPlatform.h"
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
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEnemyTypes(TypeRegistry& types) {
  types.Add<MovingPlatform>();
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
