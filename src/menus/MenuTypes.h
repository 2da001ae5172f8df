#pragma once
namespace nr {
class TypeRegistry;
// The menus' components: the first-start scene, the main menu, the level board, the shops and the
// upgrade tree.
void RegisterMenuTypes(TypeRegistry& types);
}  // namespace nr
