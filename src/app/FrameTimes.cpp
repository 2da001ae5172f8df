/*
 * Collects the time between successive Mark calls and writes the times, in the order they were
 * recorded, below a summary line.
 */
#include "app/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace nr::app {

void FrameTimes::Mark() {
  const auto now = std::chrono::steady_clock::now();
  // The first call only starts the clock, so n + 1 calls record n times.
  if (started_) micros_.push_back(std::chrono::duration<float, std::micro>(now - last_).count());
  last_ = now;
  started_ = true;
}

double FrameTimes::Quantile(double q) const {
  if (micros_.empty()) return 0;
  std::vector<float> sorted(micros_);
  // Rounds to the nearest rank: of 10 times, q 0.5 gives index 5 and q 0.99 gives index 9, the
  // largest.
  const size_t at = std::min(sorted.size() - 1, static_cast<size_t>(std::floor(q * static_cast<double>(sorted.size() - 1) + 0.5)));
  std::nth_element(sorted.begin(), sorted.begin() + static_cast<long>(at), sorted.end());
  return sorted[at];
}

bool FrameTimes::Write(const std::string& file, std::string& error) const {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << "# frames " << micros_.size() << " p50 " << Quantile(0.5) << " us p99 " << Quantile(0.99) << " us\n";
  for (float us : micros_) out << us << "\n";
  out.flush();
  // A stream stays failed, so this one test also covers the open and each write before it.
  if (!out) {
    error = "cannot write the frame times to " + file;
    return false;
  }
  return true;
}

}  // namespace nr::app
