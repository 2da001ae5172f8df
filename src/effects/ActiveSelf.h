#pragma once
// Brings a whole subtree back at once: when its object is created it notes itself and every
// descendant that is active at that moment (`childs`), and each time the object is enabled it
// activates all of them again, in that order. Descendants that were inactive at creation are not
// noted and stay as they are.
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class ActiveSelf : public Component {
  NR_COMPONENT(ActiveSelf, Component)

 public:
  static void Reflect(TypeBuilder<ActiveSelf>& t);

  std::vector<Ref<GameObject>> childs;

  void Awake() override;
  void OnEnable() override;

 private:
  void Collect(Transform& t);
};

}  // namespace nr
