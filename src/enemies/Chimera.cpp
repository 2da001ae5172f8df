/*
 * Swaps one attachment on the object's skeleton, once, at Start: it checks the slot, finds the
 * attachment by path and sets it.
 */
#include "enemies/Chimera.h"

#include "platform/anim/SkeletonRenderer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace nr {

void Chimera::Reflect(TypeBuilder<Chimera>& t) {
  t.Field("skeletonDataSource", &Chimera::skeletonDataSource)
      .Field("attachmentPath", &Chimera::attachmentPath)
      .Field("targetSlot", &Chimera::targetSlot);
}

void Chimera::Start() {
  auto* renderer = GetComponent<SkeletonRenderer>();
  Skeleton* skeleton = renderer ? renderer->skeleton() : nullptr;
  if (!skeleton) {
    runtime().LogError(gameObject().Path() + ": Chimera needs a skeleton on its object");
    return;
  }
  const SkeletonData& data = skeletonDataSource ? *skeletonDataSource : skeleton->data();
  const int slot = skeleton->data().FindSlot(targetSlot);
  // The slot is looked up by name in each skeleton's data, because the source may number its slots
  // differently; the drawn skeleton's index only proves that the slot exists there.
  const Attachment* a = slot < 0 ? nullptr : data.FindAttachmentByPath(attachmentPath, data.FindSlot(targetSlot));
  if (!a || !skeleton->SetAttachment(targetSlot, a))
    runtime().LogError(gameObject().Path() + ": no attachment \"" + attachmentPath + "\" for the slot \"" + targetSlot + "\"");
}

}  // namespace nr
