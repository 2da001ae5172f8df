#pragma once
// Whether a ray or line cast meets trigger colliders. Queries that stand for something solid (a
// probe for a wall, a projectile's flight) pass Ignore, so checkpoints, gates and other sensors do
// not stop them; the others follow the world's queriesHitTriggers setting.
namespace nr {

enum class QueryTriggers { UseSetting, Ignore, Hit };

}  // namespace nr
