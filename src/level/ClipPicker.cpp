/*
 * Draws list indices from the caller's random source; the memory of past picks also belongs to the
 * caller.
 */
#include "level/ClipPicker.h"

#include <cstddef>

#include "platform/core/Random.h"

namespace nr {

int ClipPicker::Any(nr::Random& random, int count) { return count > 0 ? random.Range(0, count) : 0; }

int ClipPicker::NoRepeat(nr::Random& random, int count, int& older, int& newer) {
  int pick = 0;
  if (count >= 3) {
    // At most two indices are barred, so one is always left: count 3 with older 0 and newer 2 ends
    // on 1.
    do pick = random.Range(0, count);
    while (pick == older || pick == newer);
  } else if (count == 2) {
    // Only the latest pick can be avoided.
    pick = newer == 0 ? 1 : (newer == 1 ? 0 : random.Range(0, 2));
  }
  // older must be copied first, or the previous pick would be lost.
  older = newer;
  newer = pick;
  return pick;
}

AudioClip* ClipPicker::Random(nr::Random& random, const std::vector<AudioClip*>& clips) {
  if (clips.empty()) return nullptr;
  return clips[static_cast<std::size_t>(random.Range(0, static_cast<int>(clips.size())))];
}

}  // namespace nr
