#pragma once
namespace nr {
class TypeRegistry;
// Registers the component types of this folder for content loading.
void RegisterPlayerTypes(TypeRegistry& types);
}  // namespace nr
