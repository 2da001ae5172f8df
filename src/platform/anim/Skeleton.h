#pragma once
// One posed instance of a SkeletonData: each bone's local pose and world transform (in the space
// of the skeleton's owner), and each slot's current attachment. Applying an animation at a time
// sets the bones from the setup pose plus the interpolated keys (linear between keys, held past
// the last) and the slots from their latest attachment key; bones and slots the animation does not
// key keep what they have.
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Transform.h"

namespace nr {

struct Bone {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // local pose
  Affine2 world;                                              // skeleton space
};

struct Slot {
  const Attachment* attachment = nullptr;
};

class Skeleton {
 public:
  explicit Skeleton(const SkeletonData& data);

  const SkeletonData& data() const { return *data_; }
  const std::vector<Bone>& bones() const { return bones_; }
  const std::vector<Slot>& slots() const { return slots_; }
  const Skin* skin() const { return skin_; }

  // Bones to their setup pose and slots to their setup attachments (of the current skin).
  void SetToSetupPose();
  // Chooses the skin whose attachments slots show; false (and no change) for an unknown skin.
  bool SetSkin(std::string_view name);
  Slot* FindSlot(std::string_view name);
  // Shows the attachment `name` (of the skin, else the default skin) in the slot; an empty name
  // clears it. False (and no change) for an unknown slot or attachment.
  bool SetAttachment(std::string_view slot, std::string_view name);
  // Shows any attachment, even one from other skeleton data, in the slot.
  bool SetAttachment(std::string_view slot, const Attachment* attachment);

  // Poses the skeleton at `time` seconds into `anim` (wrapped by its duration when looping).
  void Apply(const SkeletonAnimation& anim, float time, bool loop);
  void UpdateWorldTransforms();

 private:
  const SkeletonData* data_;
  const Skin* skin_ = nullptr;
  std::vector<Bone> bones_;
  std::vector<Slot> slots_;
};

}  // namespace nr
