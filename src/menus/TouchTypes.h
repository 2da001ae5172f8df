#pragma once
namespace nr {
class TypeRegistry;
// Registers the touch dispatcher, the sprite touch buttons and the layout editor's components.
void RegisterTouchTypes(TypeRegistry& types);
}  // namespace nr
