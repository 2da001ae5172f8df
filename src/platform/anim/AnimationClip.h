#pragma once
// A sprite-frame clip: frames shown at a fixed rate, events at given times that send named
// messages, and tracks that switch a child object or a component on and off.
#include <string>
#include <vector>

#include "platform/core/Value.h"

namespace nr {

class Sprite;

struct ClipEvent {
  float time = 0;        // seconds into the clip
  std::string function;  // the message sent to the animator's object
  Value argument;        // none, int, float or text
};

struct ClipTrackKey {
  float time = 0;
  bool on = false;
};

// Switches one target from key to key; before the first key the target keeps the value it had when
// the animator bound it. The target is the controller's binding `binding`.
struct ClipTrack {
  int binding = 0;
  std::vector<ClipTrackKey> keys;  // ascending time

  bool Sample(double localTime, bool fallback) const;
};

class AnimationClip {
 public:
  std::string name;
  std::vector<Sprite*> frames;
  std::vector<std::string> frameNames;  // as written in the file
  float frameRate = 12;                 // frames per second
  bool loop = true;
  float length = 0;                     // seconds; at least frames / frameRate
  std::vector<ClipEvent> events;        // ascending time (stable for equal times)
  std::vector<ClipTrack> tracks;
  std::vector<int> trackOfBinding;      // per controller binding: index into tracks, or -1

  // Clip time for a state's elapsed time: wrapped for looping clips, held at the end otherwise.
  double LocalTime(double elapsed) const;
  // Index of the frame shown at `elapsed`, or -1 for a clip without frames.
  int FrameAt(double elapsed) const;
};

}  // namespace nr
