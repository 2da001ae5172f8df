#pragma once
// Wall-clock time of every frame of a run, for --frame-times FILE. Kept out of the state dump, which
// must stay the same from run to run. The file holds one frame time in microseconds a line, after a
// comment line with the frame count, the median and the 99th percentile.
#include <chrono>
#include <string>
#include <vector>

namespace nr::app {

class FrameTimes {
 public:
  // Room for `frames` frames, so that recording allocates nothing while the game runs.
  explicit FrameTimes(size_t frames) { micros_.reserve(frames); }

  // Called at the start of every frame and once after the last: records the time since the last call.
  void Mark();
  // The q-quantile (0..1) of the recorded times in microseconds, 0 when there are none.
  double Quantile(double q) const;
  // Writes the file; false (with a one-line reason) when it cannot be written.
  bool Write(const std::string& file, std::string& error) const;
  const std::vector<float>& micros() const { return micros_; }

 private:
  std::vector<float> micros_;
  std::chrono::steady_clock::time_point last_{};
  bool started_ = false;
};

}  // namespace nr::app
