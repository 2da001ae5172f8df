/*
 * Puts the board at its target position in one step, without a tween.
 */
#include "menus/NextPageButton.h"

namespace nr {

void NextPageButton::Act() {
  if (GameObject* board = bang.get()) board->transform().SetPosition(Vec3);
}

}  // namespace nr
