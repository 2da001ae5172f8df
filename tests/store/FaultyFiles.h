#pragma once

#include <cerrno>
#include <cstddef>
#include <string>

#include "platform/store/DurableFile.h"

namespace nr::test {

// A file layer that makes one chosen system call fail, the way a failing disk would.
class FaultyFiles : public store::FileLayer {
 public:
  enum class Call { kNone, kCreateTemporary, kWrite, kSync, kClose, kRename, kOpenDirectory };

  // From now on the `nth` call (1 = the next one) of `call` fails with `error`.
  void FailAt(Call call, int error, int nth = 1) {
    call_ = call;
    error_ = error;
    countdown_ = nth;
  }
  // Writes beyond `bytes` in total fail with ENOSPC, the last one short, as on a full disk.
  void LimitSpace(std::size_t bytes) { space_ = bytes; }
  void Heal() {
    call_ = Call::kNone;
    space_ = static_cast<std::size_t>(-1);
  }

  int CreateTemporary(std::string& pattern) override {
    return Hit(Call::kCreateTemporary) ? -1 : FileLayer::CreateTemporary(pattern);
  }
  long Write(int fd, const void* data, std::size_t size) override {
    if (Hit(Call::kWrite)) return -1;
    if (space_ == 0) {
      errno = ENOSPC;
      return -1;
    }
    const std::size_t allowed = size < space_ ? size : space_;
    const long written = FileLayer::Write(fd, data, allowed);
    if (written > 0) space_ -= static_cast<std::size_t>(written);
    return written;
  }
  int Sync(int fd) override { return Hit(Call::kSync) ? -1 : FileLayer::Sync(fd); }
  int Close(int fd) override {
    if (Hit(Call::kClose)) {
      FileLayer::Close(fd);  // a failed close still releases the descriptor
      errno = error_;
      return -1;
    }
    return FileLayer::Close(fd);
  }
  int Rename(const char* from, const char* to) override {
    return Hit(Call::kRename) ? -1 : FileLayer::Rename(from, to);
  }
  int OpenDirectory(const char* path) override {
    return Hit(Call::kOpenDirectory) ? -1 : FileLayer::OpenDirectory(path);
  }

 private:
  bool Hit(Call call) {
    if (call != call_ || countdown_ <= 0 || --countdown_ > 0) return false;
    errno = error_;
    return true;
  }

  Call call_ = Call::kNone;
  int error_ = 0;
  int countdown_ = 0;
  std::size_t space_ = static_cast<std::size_t>(-1);
};

}  // namespace nr::test
