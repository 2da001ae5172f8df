/*
 * Copies the main camera's rotation in each Update, or 0 without a camera, writing only on a
 * difference.
 */
#include "effects/BillBoard.h"

#include "platform/render/Camera.h"

namespace nr {

void BillBoard::Reflect(TypeBuilder<BillBoard>&) {}

void BillBoard::Update() {
  const Camera* cam = Camera::Main(scene());
  const float turn = cam ? cam->transform().rotation() : 0.0f;
  if (transform().rotation() != turn) transform().SetRotation(turn);
}

}  // namespace nr
