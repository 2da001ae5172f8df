#pragma once
// A poison column. Its nozzle (Trigger) spouts a stream that falls back down (DocRoi). Whatever
// solid stands within 2 units above the nozzle on `layer` blocks it: the stream stops and the poison
// overflows instead (DocTran, when set); the frame the nozzle is clear again the stream is back.
// Both parts carry the poison tag.
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace nr {

class CotPhunDoc : public Component {
  NR_COMPONENT(CotPhunDoc, Component)

 public:
  static void Reflect(TypeBuilder<CotPhunDoc>& t);

  static constexpr float kNozzleReach = 2;

  Ref<GameObject> DocRoi;
  Ref<GameObject> DocTran;
  Ref<GameObject> Trigger;
  int layer = -1;
  Vec2 dir{0, 1};
  bool bichan = false;

  void Start() override;
  void Update() override;
};

}  // namespace nr
