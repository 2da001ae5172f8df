/*
 * Poses bones and picks slot attachments for one character, reading shared data through a pointer
 * that must outlive it. Posing writes local values first and then UpdateWorldTransforms turns them
 * into skeleton-space matrices, so code that changes local values must end with that call.
 * Attachments are looked up by name through the current skin, which stays null, meaning the
 * default skin, until SetSkin succeeds.
 */
#include "platform/anim/Skeleton.h"

#include <cmath>

namespace nr {

namespace {

constexpr float kDegToRad = 3.14159265358979f / 180.0f;

// Scales, then rotates, then translates: the first two pairs are the bone's x and y axes. Rotation
// 90 with scaleX 2 makes the x axis about (0, 2).
Affine2 LocalMatrix(const Bone& b) {
  const float r = b.rotation * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {c * b.scaleX, s * b.scaleX, -s * b.scaleY, c * b.scaleY, b.x, b.y};
}

// The keys around `t` and the blend between them.
template <class Key>
size_t KeyAt(const std::vector<Key>& keys, float t) {
  // Stops at the last key not later than t, or at key 0 when t precedes them all. With times 0, 1,
  // 1, 2 and t = 1 it returns 2, so the later of two equal keys wins.
  size_t i = 0;
  while (i + 1 < keys.size() && keys[i + 1].time <= t) ++i;
  return i;
}

}  // namespace

Skeleton::Skeleton(const SkeletonData& data)
    : data_(&data), bones_(data.bones.size()), slots_(data.slots.size()) {
  SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const BoneData& d = data_->bones[i];
    bones_[i].x = d.x;
    bones_[i].y = d.y;
    bones_[i].rotation = d.rotation;
    bones_[i].scaleX = d.scaleX;
    bones_[i].scaleY = d.scaleY;
  }
  for (size_t i = 0; i < slots_.size(); ++i)
    slots_[i].attachment = data_->FindAttachment(skin_, static_cast<int>(i), data_->slots[i].attachment);
  UpdateWorldTransforms();
}

bool Skeleton::SetSkin(std::string_view name) {
  const Skin* s = data_->FindSkin(name);
  if (!s) return false;
  skin_ = s;
  // Slots showing an attachment switch to the new skin's one of the same name, where it has one.
  for (size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].attachment)
      if (const Attachment* a = data_->FindAttachment(skin_, static_cast<int>(i), slots_[i].attachment->name))
        slots_[i].attachment = a;
  return true;
}

Slot* Skeleton::FindSlot(std::string_view name) {
  const int i = data_->FindSlot(name);
  return i < 0 ? nullptr : &slots_[static_cast<size_t>(i)];
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view name) {
  const int i = data_->FindSlot(slot);
  if (i < 0) return false;
  if (name.empty()) {
    slots_[static_cast<size_t>(i)].attachment = nullptr;
    return true;
  }
  const Attachment* a = data_->FindAttachment(skin_, i, name);
  if (!a) return false;
  slots_[static_cast<size_t>(i)].attachment = a;
  return true;
}

bool Skeleton::SetAttachment(std::string_view slot, const Attachment* attachment) {
  Slot* s = FindSlot(slot);
  if (!s) return false;
  s->attachment = attachment;
  return true;
}

void Skeleton::Apply(const SkeletonAnimation& anim, float time, bool loop) {
  float t = time < 0 ? 0 : time;
  // A duration of 2 maps time 5 to 1, and time 2 back to 0. Zero durations skip this, since fmod
  // by zero gives NaN.
  if (loop && anim.duration > 0) t = std::fmod(t, anim.duration);
  for (const BoneTimeline& line : anim.bones) {
    const size_t i = KeyAt(line.keys, t);
    const BoneKey& a = line.keys[i];
    BoneKey k = a;
    if (i + 1 < line.keys.size() && t > a.time) {
      const BoneKey& b = line.keys[i + 1];
      const float span = b.time - a.time;
      const float f = span > 0 ? (t - a.time) / span : 1.0f;
      k.x = a.x + (b.x - a.x) * f;
      k.y = a.y + (b.y - a.y) * f;
      // Plain interpolation in degrees, not the shortest way round: halfway from 350 to 10 is 180.
      k.rotation = a.rotation + (b.rotation - a.rotation) * f;
      k.scaleX = a.scaleX + (b.scaleX - a.scaleX) * f;
      k.scaleY = a.scaleY + (b.scaleY - a.scaleY) * f;
    } else if (t < a.time) {
      k = BoneKey{};  // before the first key the bone rests in its setup pose
    }
    const BoneData& setup = data_->bones[static_cast<size_t>(line.bone)];
    Bone& bone = bones_[static_cast<size_t>(line.bone)];
    bone.x = setup.x + k.x;
    bone.y = setup.y + k.y;
    bone.rotation = setup.rotation + k.rotation;
    bone.scaleX = setup.scaleX * k.scaleX;
    bone.scaleY = setup.scaleY * k.scaleY;
  }
  for (const SlotTimeline& line : anim.slots) {
    // Unlike a bone, a slot before its first key keeps its attachment.
    if (t < line.keys.front().time) continue;
    const SlotKey& k = line.keys[KeyAt(line.keys, t)];
    slots_[static_cast<size_t>(line.slot)].attachment = data_->FindAttachment(skin_, line.slot, k.attachment);
  }
  UpdateWorldTransforms();
}

void Skeleton::UpdateWorldTransforms() {
  for (size_t i = 0; i < bones_.size(); ++i) {
    const int parent = data_->bones[i].parent;
    const Affine2 local = LocalMatrix(bones_[i]);
    // Parents have lower indices, so the parent's world matrix is already this pass's.
    bones_[i].world = parent < 0 ? local : bones_[static_cast<size_t>(parent)].world * local;
  }
}

}  // namespace nr
