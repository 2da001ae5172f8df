#pragma once
namespace nr {
class TypeRegistry;
}
namespace nr::app {
// Every component type that content may name: the engine's and the game's.
void RegisterComponentTypes(TypeRegistry& types);
}  // namespace nr::app
