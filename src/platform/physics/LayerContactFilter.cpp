/*
 * Rejects fixture pairs in which a collider is absent or both share one, then asks the layer
 * matrix, reading both objects' current layers at each call.
 */
#include "platform/physics/LayerContactFilter.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Box2DConvert.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsSettings.h"

namespace nr {

bool LayerContactFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  const Collider2D* ca = ColliderOf(a);
  const Collider2D* cb = ColliderOf(b);
  if (!ca || !cb || ca == cb) return false;
  return settings_.LayersCollide(ca->gameObject().layer(), cb->gameObject().layer());
}

}  // namespace nr
