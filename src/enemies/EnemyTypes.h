#pragma once
namespace nr {
class TypeRegistry;
// Registers the component types of this folder for content loading.
void RegisterEnemyTypes(TypeRegistry& types);
}  // namespace nr
