#include "platform/anim/AnimationClip.h"

#include <cmath>

namespace nr {

namespace {
// Times are sums of frame deltas; a hair of slack keeps a key or frame boundary reached by such a
// sum from being missed by rounding.
constexpr double kSlack = 1e-6;
}  // namespace

bool ClipTrack::Sample(double localTime, bool fallback) const {
  bool v = fallback;
  for (const auto& k : keys) {
    if (k.time > localTime + kSlack) break;
    v = k.on;
  }
  return v;
}

double AnimationClip::LocalTime(double elapsed) const {
  if (elapsed <= 0 || length <= 0) return 0;
  if (!loop) return elapsed < length ? elapsed : length;
  double t = elapsed - std::floor(elapsed / length) * length;
  if (length - t < kSlack) t = 0;  // a loop boundary reached by rounding
  return t;
}

int AnimationClip::FrameAt(double elapsed) const {
  if (frames.empty()) return -1;
  const int n = static_cast<int>(frames.size());
  int i = static_cast<int>(std::floor(LocalTime(elapsed) * frameRate + kSlack));
  return i < 0 ? 0 : (i >= n ? n - 1 : i);
}

}  // namespace nr
