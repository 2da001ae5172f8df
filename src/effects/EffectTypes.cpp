/*
 * Adds this folder's component types to the registry it is given; a new component needs both its
 * include and an Add line here.
 */
#include "effects/EffectTypes.h"

#include "effects/ActiveSelf.h"
#include "effects/AutoDestruc.h"
#include "effects/AutoDestruct.h"
#include "effects/AutoRotator.h"
#include "effects/BillBoard.h"
#include "effects/Destroy.h"
#include "effects/DestroySelf.h"
#include "effects/PlayAudioSource.h"
#include "effects/RotanteZ.h"
#include "effects/RotateObject.h"
#include "effects/Snow.h"
#include "effects/WeatherLoop.h"
#include "effects/EffectController.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterEffectTypes(TypeRegistry& types) {
  types.Add<EffectController>();
  // The scenery's decoration.
  types.Add<ActiveSelf>();
  // AutoDestruc and AutoDestruct are separate types: the first removes after a fixed second, the
  // second waits for particles to die.
  types.Add<AutoDestruc>();
  types.Add<AutoDestruct>();
  types.Add<AutoRotator>();
  types.Add<BillBoard>();
  types.Add<Destroy>();
  types.Add<DestroySelf>();
  types.Add<PlayAudioSource>();
  // Turns like AutoRotator, but their speed fields have different registered names.
  types.Add<RotanteZ>();
  types.Add<RotateObject>();
  types.Add<Snow>();
  types.Add<WeatherLoop>();
}

}  // namespace nr
