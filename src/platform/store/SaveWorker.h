#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/store/DurableFile.h"

namespace nr::store {

// Replaces one file durably (WriteFileDurably) on a thread of its own, so that the caller never
// waits for the disk. Texts are written in the order they are handed over; a text still waiting
// when a newer one arrives is dropped, since the newer one holds everything it did. Every write
// is the same atomic replacement, so after a crash the file holds one of the handed-over texts.
// Submit, Wait and Finished are for one owning thread.
class SaveWorker {
 public:
  SaveWorker(std::filesystem::path file, FileLayer& files);
  // Finishes the write in progress and the one waiting, then stops.
  ~SaveWorker();

  SaveWorker(const SaveWorker&) = delete;
  SaveWorker& operator=(const SaveWorker&) = delete;

  // Hands over the file's next contents; returns the ticket of this write (1, 2, ...).
  std::uint64_t Submit(std::string text);

  // The newest write that finished, with its problem if it failed.
  struct Outcome {
    std::uint64_t ticket = 0;
    std::optional<std::string> error;
  };
  // The newest finished write, when it is newer than ticket `after`.
  std::optional<Outcome> Finished(std::uint64_t after) const;

  // Blocks until every handed-over text has been written (or failed to be).
  void Wait();

 private:
  void Run();

  const std::filesystem::path file_;
  FileLayer& files_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;  // a text to write, or time to stop
  std::condition_variable idle_;  // nothing waiting and nothing being written
  std::optional<std::string> pending_;
  std::uint64_t submitted_ = 0;  // the ticket of the newest text handed over
  bool busy_ = false;
  bool stopping_ = false;
  Outcome finished_;
  std::thread thread_;  // last, so that it starts after everything it uses
};

}  // namespace nr::store
