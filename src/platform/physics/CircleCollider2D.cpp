/*
 * Supplies one circle around the mapped offset as the collider's shape; setting the radius marks
 * that shape for rebuilding.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/physics/FixtureBuilder.h"

namespace nr {

void CircleCollider2D::Reflect(TypeBuilder<CircleCollider2D>& t) { t.Field("radius", &CircleCollider2D::radius_); }

void CircleCollider2D::SetRadius(float r) {
  radius_ = r;
  Refresh();
}

bool CircleCollider2D::BuildShapes(FixtureBuilder& b) const { return b.AddCircle(b.Map(offset()), b.MapLength(radius_)); }

}  // namespace nr
