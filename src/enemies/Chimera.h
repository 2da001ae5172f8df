#pragma once
// Dresses a skeletal character: at start it puts the attachment at attachmentPath (see
// SkeletonData::FindAttachmentByPath) of skeletonDataSource into the slot targetSlot of the
// skeleton drawn on its object. An unknown slot or attachment logs one error and changes nothing.
#include <string>

#include "platform/core/Component.h"

namespace nr {

class SkeletonData;

class Chimera : public Component {
  NR_COMPONENT(Chimera, Component)

 public:
  static void Reflect(TypeBuilder<Chimera>& t);

  SkeletonData* skeletonDataSource = nullptr;  // null: the renderer's own data
  std::string attachmentPath;
  std::string targetSlot;

  void Start() override;
};

}  // namespace nr
