#pragma once
// The shared, read-only description of a skeletal character: bones in a hierarchy (parents before
// children), slots in draw order (each on a bone, showing at most one attachment), skins (sets of
// attachments by slot and name; "default" is always searched last) and animations (bone keys and
// slot attachment keys on a time line). Loaded from content/skeletons/<name>.json; the format is
// in docs/formats/skeleton.md.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Resource.h"

namespace nr {

class Sprite;

struct BoneData {
  std::string name;
  int parent = -1;  // index into bones, always lower than this bone's own index
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // setup pose, relative to the parent
};

struct SlotData {
  std::string name;
  int bone = 0;
  std::string attachment;  // shown in the setup pose; empty for none
};

// A sprite placed on its slot's bone.
struct Attachment {
  std::string name;
  Sprite* sprite = nullptr;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;  // relative to the bone
};

struct Skin {
  std::string name;
  std::vector<std::map<std::string, Attachment, std::less<>>> slots;  // per slot index: name -> attachment
};

// A bone key holds offsets from the setup pose: x, y and rotation add, the scales multiply.
struct BoneKey {
  float time = 0;
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

// From its time on, the slot shows `attachment` (empty: nothing), until the next key.
struct SlotKey {
  float time = 0;
  std::string attachment;
};

struct BoneTimeline {
  int bone = 0;
  std::vector<BoneKey> keys;  // by time
};

struct SlotTimeline {
  int slot = 0;
  std::vector<SlotKey> keys;  // by time
};

struct SkeletonAnimation {
  std::string name;
  float duration = 0;
  std::vector<BoneTimeline> bones;
  std::vector<SlotTimeline> slots;
};

class SkeletonData : public Resource {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<Skin> skins;  // skins[0] is "default"
  std::vector<SkeletonAnimation> animations;

  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
  // The attachment `name` of slot `slot` in `skin`, else in the default skin; null when neither has it.
  const Attachment* FindAttachment(const Skin* skin, int slot, std::string_view name) const;
  // An attachment by path: "name" (for `slot`, in the default skin), "skin/name" (for `slot`) or
  // "skin/slot/name".
  const Attachment* FindAttachmentByPath(std::string_view path, int slot) const;
};

using SkeletonSpriteResolver = std::function<Sprite*(const std::string& name)>;

// Reads the skeleton format; throws ContentError ("<file>: <problem>") for anything it cannot use.
std::unique_ptr<SkeletonData> ParseSkeletonData(std::string_view text, const std::string& file,
                                               const SkeletonSpriteResolver& sprites);
std::unique_ptr<SkeletonData> LoadSkeletonDataFile(const std::string& path, const SkeletonSpriteResolver& sprites);

}  // namespace nr
