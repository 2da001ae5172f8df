#include "platform/fx/ParticleSystemUpdater.h"

#include <algorithm>

#include "platform/fx/ParticleSystem.h"

namespace nr {

void ParticleSystemUpdater::Add(ParticleSystem* ps) {
  if (std::find(systems_.begin(), systems_.end(), ps) == systems_.end()) systems_.push_back(ps);
}

void ParticleSystemUpdater::Remove(ParticleSystem* ps) {
  auto it = std::find(systems_.begin(), systems_.end(), ps);
  if (it == systems_.end()) return;
  if (updating_) {
    *it = nullptr;
    gaps_ = true;
  } else {
    systems_.erase(it);
  }
}

void ParticleSystemUpdater::AfterUpdate(float dt) {
  updating_ = true;
  const size_t n = systems_.size();
  for (size_t i = 0; i < n; ++i)
    if (ParticleSystem* ps = systems_[i]) ps->Step(dt);
  updating_ = false;
  if (gaps_) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
    gaps_ = false;
  }
}

}  // namespace nr
