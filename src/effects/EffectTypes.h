#pragma once
namespace nr {
class TypeRegistry;
// Registers the component types of this folder for content loading.
void RegisterEffectTypes(TypeRegistry& types);
}  // namespace nr
