#include "player/XacChetChay.h"

#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleSystem.h"
#include "player/NinjaMovementScript.h"

namespace nr {

void XacChetChay::Reflect(TypeBuilder<XacChetChay>& t) {
  t.Field("MySpriteOBJ", &XacChetChay::MySpriteOBJ)
      .Field("MauXanh", &XacChetChay::MauXanh)
      .Field("MauDo", &XacChetChay::MauDo)
      .Field("SetGiat", &XacChetChay::SetGiat)
      .Field("Lua", &XacChetChay::Lua)
      .Field("timeToMove", &XacChetChay::timeToMove)
      .Field("ForceMove", &XacChetChay::ForceMove)
      .Field("startRun", &XacChetChay::startRun)
      .Field("playerScript", &XacChetChay::playerScript)
      .Field("anim", &XacChetChay::anim)
      .Field("startPos", &XacChetChay::startPos)
      .Field("forc", &XacChetChay::forc);
}

}  // namespace nr
