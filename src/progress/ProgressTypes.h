#pragma once
namespace nr {
class TypeRegistry;
// Registers the component types of this folder for content loading.
void RegisterProgressTypes(TypeRegistry& types);
}  // namespace nr
