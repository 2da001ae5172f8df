#pragma once
// Picking sound clips from a list: any entry, or one that differs from the last two picks.
#include <vector>

namespace nr {

class AudioClip;
class Random;

class ClipPicker {
 public:
  // A uniformly random index below `count` (0 for an empty list).
  static int Any(Random& random, int count);
  // A random index below `count` that differs from both `older` and `newer`, which then move on
  // (older takes newer, newer the pick). The last two picks can only be avoided with three clips or
  // more: with fewer the rule would never be met, so the pick may then repeat them (as few as the
  // list allows).
  static int NoRepeat(Random& random, int count, int& older, int& newer);
  // The clip at a random index, or null for an empty list.
  static AudioClip* Random(nr::Random& random, const std::vector<AudioClip*>& clips);
};

}  // namespace nr
