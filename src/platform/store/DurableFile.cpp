/*
 * Reads small files whole, replaces them through a temporary sibling and renames unusable ones out
 * of the way. A write goes through create, write, flush, close, rename and directory flush in that
 * order, because the rename must not expose contents that are not yet on the disk. Those steps go
 * through FileLayer, while reading, mode handling, unlinking and the no-replace rename call the
 * system directly. Failures travel as errno values or short texts, so errno is picked up before
 * another call can overwrite it.
 */
#include "platform/store/DurableFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace nr::store {
namespace {

namespace fs = std::filesystem;

// Temporary files are named `<file>.tmp-XXXXXX`, the X's filled in by mkostemp.
constexpr std::string_view kTempInfix = ".tmp-";
constexpr std::string_view kTempPattern = "XXXXXX";
constexpr std::string_view kDamagedInfix = ".damaged-";
constexpr int kMaxDamagedCopies = 1000;

std::string ErrnoText(int error) { return std::system_category().message(error); }

std::string QuotedPath(const fs::path& path) { return "'" + path.string() + "'"; }

// A bare name such as "prefs.json" has an empty parent path, which cannot be opened or created as
// a directory.
fs::path DirectoryOf(const fs::path& file) {
  fs::path dir = file.parent_path();
  return dir.empty() ? fs::path(".") : dir;
}

// Flushes a directory so that renames inside it survive a crash. Returns the errno on failure;
// filesystems that cannot flush directories (EINVAL) count as success.
int SyncDirectory(const fs::path& dir, FileLayer& files) {
  const int fd = files.OpenDirectory(dir.c_str());
  if (fd < 0) {
    return errno;
  }
  int result = 0;
  if (files.Sync(fd) != 0 && errno != EINVAL) {
    result = errno;
  }
  files.Close(fd);
  return result;
}

// rename() that fails with EEXIST instead of replacing `to`. Returns 0 or the errno.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
  // The kernel tests for `to` and renames in one step, so no other process can create `to` in
  // between.
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
    return 0;
  }
  // These three errors mean that the call or its flag is not supported here, so the fallback gets
  // its turn; other errors, EEXIST included, are the real answer.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
    return errno;
  }
#endif
  // The filesystem has no atomic no-replace rename: check, then rename.
  struct stat existing {};
  // lstat does not follow links, so a link whose target is gone still counts as an occupied name.
  if (::lstat(to.c_str(), &existing) == 0) {
    return EEXIST;
  }
  if (errno != ENOENT) {
    return errno;
  }
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// A write may take fewer bytes than offered: if 4 of 10 are taken, the next round offers the
// remaining 6. When this returns false, errno holds the reason.
bool WriteAll(int fd, std::string_view text, FileLayer& files) {
  while (!text.empty()) {
    const long written = files.Write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) {
        continue;
      }
      return false;
    }
    if (written == 0) {  // a write that makes no progress would loop for ever
      errno = ENOSPC;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// mkostemp writes the chosen name into `pattern` itself, so afterwards the caller's string is the
// path of the new file.
int FileLayer::CreateTemporary(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }
long FileLayer::Write(int fd, const void* data, std::size_t size) { return ::write(fd, data, size); }
int FileLayer::Sync(int fd) { return ::fsync(fd); }
int FileLayer::Close(int fd) { return ::close(fd); }
int FileLayer::Rename(const char* from, const char* to) { return ::rename(from, to); }
int FileLayer::OpenDirectory(const char* path) { return ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

FileLayer& SystemFiles() {
  static FileLayer files;
  return files;
}

FileContents ReadWholeFile(const fs::path& file, std::size_t limit) {
  FileContents result;
  // O_NONBLOCK so that a pipe at the path cannot hang the open; it has no effect on regular files.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    // ENOTDIR means that a parent in the path is not a directory, so no file can exist there
    // either.
    if (errno == ENOENT || errno == ENOTDIR) {
      result.status = FileContents::Status::kMissing;
    } else {
      result.status = FileContents::Status::kFailed;
      result.error = "cannot open it: " + ErrnoText(errno);
    }
    return result;
  }
  // The checks use the open descriptor rather than the path, so they describe the same file that
  // is then read, even if the path is replaced meanwhile.
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    result.status = FileContents::Status::kFailed;
    result.error = "cannot inspect it: " + ErrnoText(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.status = FileContents::Status::kNotRegular;
  } else if (static_cast<std::uintmax_t>(info.st_size) > limit) {
    result.status = FileContents::Status::kTooLarge;
  } else {
    result.status = FileContents::Status::kRead;
    // The size only reserves memory; the loop reads until end of file, so a file that shrank or
    // grew within the limit is still taken whole.
    result.text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    for (;;) {
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got < 0) {
        if (errno == EINTR) {
          continue;
        }
        result.status = FileContents::Status::kFailed;
        result.error = "cannot read it: " + ErrnoText(errno);
        result.text.clear();
        break;
      }
      if (got == 0) {
        break;
      }
      if (result.text.size() + static_cast<std::size_t>(got) > limit) {  // grew while reading
        result.status = FileContents::Status::kTooLarge;
        result.text.clear();
        break;
      }
      result.text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  ::close(fd);
  return result;
}

std::optional<std::string> WriteFileDurably(const fs::path& file, std::string_view text, FileLayer& files) {
  const fs::path dir = DirectoryOf(file);
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    return "cannot create directory " + QuotedPath(dir) + ": " + ec.message();
  }
  // The temporary file is a sibling because rename cannot cross file systems, and its name follows
  // the pattern that RemoveLeftoverTemporaries looks for.
  std::string temp = file.string();
  temp += kTempInfix;
  temp += kTempPattern;
  int fd = files.CreateTemporary(temp);
  if (fd < 0) {
    return "cannot create a temporary file in " + QuotedPath(dir) + ": " + ErrnoText(errno);
  }
  // Saves errno first, since closing and unlinking may change it. Must not be used after the
  // rename has succeeded, when the temporary name no longer exists.
  const auto fail = [&](std::string_view step) {
    const int error = errno;
    if (fd >= 0) {
      files.Close(fd);
    }
    ::unlink(temp.c_str());
    return std::string(step) + ": " + ErrnoText(error);
  };
  struct stat old {};
  // The mask 07777 keeps the permission bits and drops the file type.
  if (::stat(file.c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
    ::fchmod(fd, old.st_mode & 07777);  // best effort; mkostemp's 0600 is a safe fallback
  }
  if (!WriteAll(fd, text, files)) {
    return fail("writing the temporary file failed");
  }
  if (files.Sync(fd) != 0) {
    return fail("flushing the temporary file failed");
  }
  const int closed = files.Close(fd);
  // Cleared before the result is looked at, so that `fail` cannot close the descriptor a second
  // time.
  fd = -1;
  if (closed != 0 && errno != EINTR) {
    return fail("closing the temporary file failed");
  }
  if (files.Rename(temp.c_str(), file.c_str()) != 0) {
    return fail("replacing the file failed");
  }
  // The new contents are already in place here, so nothing is undone; the error says that the
  // rename itself may not survive a crash.
  if (const int error = SyncDirectory(dir, files); error != 0) {
    return "the file was replaced but flushing directory " + QuotedPath(dir) + " failed: " + ErrnoText(error);
  }
  return std::nullopt;
}

std::optional<fs::path> MoveAside(const fs::path& file, std::string& error) {
  // The rename itself finds the free number: with .damaged-1 and .damaged-2 present, two attempts
  // give EEXIST and the file becomes .damaged-3.
  for (int n = 1; n <= kMaxDamagedCopies; ++n) {
    fs::path copy = file;
    copy += kDamagedInfix;
    copy += std::to_string(n);
    const int result = RenameNoReplace(file, copy);
    if (result == 0) {
      SyncDirectory(DirectoryOf(file), SystemFiles());  // best effort: the move itself already succeeded
      return copy;
    }
    // Another number would not cure other errors, such as ENOENT when `file` itself is missing.
    if (result != EEXIST) {
      error = ErrnoText(result);
      return std::nullopt;
    }
  }
  error = "there are already " + std::to_string(kMaxDamagedCopies) + " damaged copies";
  return std::nullopt;
}

// Must not run during a write to the same file, whose live temporary would match as well. A
// directory that cannot be listed ends the loop without an exception.
void RemoveLeftoverTemporaries(const fs::path& file) {
  const std::string prefix = file.filename().string() + std::string(kTempInfix);
  std::error_code ec;
  fs::directory_iterator it(DirectoryOf(file), ec);
  for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // For prefs.json only "prefs.json.tmp-" plus exactly six letters or digits matches, so other
    // neighbours stay.
    if (name.size() != prefix.size() + kTempPattern.size() || !name.starts_with(prefix)) {
      continue;
    }
    const bool generated = std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                                       [](unsigned char c) { return std::isalnum(c) != 0; });
    std::error_code ignored;
    if (generated && it->is_regular_file(ignored)) {
      fs::remove(it->path(), ignored);
    }
  }
}

}  // namespace nr::store
