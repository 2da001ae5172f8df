/*
 * Adds the board panel's three component types to the registry it is given; a new panel component
 * needs its own line here.
 */
#include "leaderboard/LeaderboardTypes.h"

#include "leaderboard/Leader.h"
#include "leaderboard/PlayerScoreList.h"
#include "leaderboard/ScoreManager.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

void RegisterLeaderboardTypes(TypeRegistry& types) {
  types.Add<Leader>();
  types.Add<PlayerScoreList>();
  types.Add<ScoreManager>();
}

}  // namespace nr
