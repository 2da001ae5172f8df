#pragma once
// A disk whose flush of a file hangs until the test lets it go, so that a test can tell whether
// anyone waits for it.
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/store/DurableFile.h"

namespace nr::test {

class StalledDisk : public store::FileLayer {
 public:
  int Sync(int fd) override {
    std::unique_lock lock(mutex_);
    ++stalled_;
    changed_.notify_all();
    // A save that waited for the disk would hang here; give up after a while so that such a
    // fault fails the test instead of hanging it.
    if (!changed_.wait_for(lock, std::chrono::seconds(20), [this] { return open_; })) timedOut_ = true;
    return FileLayer::Sync(fd);
  }
  void WaitUntilStalled(int count) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return stalled_ >= count; });
  }
  void Open() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  bool timedOut() {
    const std::lock_guard lock(mutex_);
    return timedOut_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int stalled_ = 0;
  bool open_ = false;
  bool timedOut_ = false;
};

}  // namespace nr::test
