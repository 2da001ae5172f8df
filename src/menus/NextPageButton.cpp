#include "menus/NextPageButton.h"

#include "platform/audio/AudioSource.h"

namespace nr {

void NextPageButton::Released() {
  if (AudioSource* sound = click.get()) sound->Play();
  if (GameObject* board = bang.get()) board->transform().SetPosition(Vec3);
}

}  // namespace nr
