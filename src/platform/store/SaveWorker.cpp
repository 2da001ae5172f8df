/*
 * One slot holds the next text: Submit overwrites it under the mutex, and the thread in Run takes
 * it out, writes it with the mutex released and records the outcome for Finished and Wait.
 */
#include "platform/store/SaveWorker.h"

#include <utility>

namespace nr::store {

SaveWorker::SaveWorker(std::filesystem::path file, FileLayer& files)
    : file_(std::move(file)), files_(files), thread_([this] { Run(); }) {}

SaveWorker::~SaveWorker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

std::uint64_t SaveWorker::Submit(std::string text) {
  std::uint64_t ticket = 0;
  {
    const std::lock_guard lock(mutex_);
    pending_ = std::move(text);
    ticket = ++submitted_;
  }
  wake_.notify_one();
  return ticket;
}

std::optional<SaveWorker::Outcome> SaveWorker::Finished(std::uint64_t after) const {
  const std::lock_guard lock(mutex_);
  if (finished_.ticket <= after) {
    return std::nullopt;
  }
  return finished_;
}

void SaveWorker::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !pending_ && !busy_; });
}

void SaveWorker::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) {
      return;  // stopping, and everything handed over is written
    }
    const std::string text = std::move(*pending_);
    // Read under the same lock as the text, so the two match: if 2 was replaced by 3 while
    // waiting, this is 3.
    const std::uint64_t ticket = submitted_;
    // A moved-from optional still counts as full; without the reset the loop would write again and
    // Wait would never return.
    pending_.reset();
    busy_ = true;
    lock.unlock();
    std::optional<std::string> error = WriteFileDurably(file_, text, files_);
    lock.lock();
    busy_ = false;
    finished_ = Outcome{ticket, std::move(error)};
    idle_.notify_all();
  }
}

}  // namespace nr::store
