#pragma once
namespace nr {
class TypeRegistry;
// Registers the board panel's components.
void RegisterLeaderboardTypes(TypeRegistry& types);
}  // namespace nr
