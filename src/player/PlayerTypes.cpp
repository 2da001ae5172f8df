/*
 * Gives the registry one Add per component class. Each needs its full header here, since the class
 * name alone would not let the template use the type. A new component in this folder must get both
 * its include and its Add line.
 */
#include "player/PlayerTypes.h"

#include "platform/core/TypeRegistry.h"
#include "player/CameraFollowTarget.h"
#include "player/CameraTarget.h"
#include "player/CostumeLook.h"
#include "player/FiTieu.h"
#include "player/FiTieuGolden.h"
#include "player/FiTieuPool.h"
#include "player/Gravity.h"
#include "player/HamMo.h"
#include "player/Life.h"
#include "player/NinjaMovementScript.h"
#include "player/NinjaPlatformRoot.h"
#include "player/PlayerDash.h"
#include "player/PlayerHealth.h"
#include "player/VongBaoVe.h"
#include "player/XacChetChay.h"
#include "player/sword.h"

namespace nr {

void RegisterPlayerTypes(TypeRegistry& types) {
  (void)types;
  types.Add<CameraFollowTarget>();
  types.Add<CameraTarget>();
  types.Add<CostumeLook>();
  types.Add<VongBaoVe>();
  types.Add<Gravity>();
  types.Add<HamMo>();
  types.Add<Life>();
  types.Add<PlayerHealth>();
  types.Add<NinjaMovementScript>();
  types.Add<NinjaPlatformRoot>();
  types.Add<XacChetChay>();
  types.Add<FiTieuPool>();
  types.Add<PlayerDash>();
  // The base class Shuriken has no line of its own: its Strike is pure virtual, so no object of it
  // can be created.
  types.Add<FiTieu>();
  types.Add<FiTieuGolden>();
  types.Add<sword>();
}

}  // namespace nr
