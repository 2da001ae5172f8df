#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// File operations for small data files that must survive crashes and power loss: whole-file
// reads, atomic durable replacement and moving an unusable file out of the way. Error texts are
// short phrases meant to be embedded in a message that names the file.
namespace nr::store {

struct FileContents {
  enum class Status {
    kRead,        // `text` holds the whole file
    kMissing,     // no file at the path (a fresh start)
    kNotRegular,  // a directory, device, pipe... at the path; left untouched
    kTooLarge,    // larger than the caller's limit; not read
    kFailed,      // exists but could not be read; `error` says why
  };
  Status status = Status::kMissing;
  std::string text;
  std::string error;
};

// The system calls that a durable write makes, behind one interface so that a test can make any
// of them fail the way a real disk does (no space left, an I/O error, a read-only file system).
// Each returns what the system call returns and sets errno the same way; the defaults are the
// system calls themselves.
class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // mkostemp(): creates and opens a new file named after `pattern`, whose trailing XXXXXX it fills in.
  virtual int CreateTemporary(std::string& pattern);
  virtual long Write(int fd, const void* data, std::size_t size);
  virtual int Sync(int fd);  // fsync()
  virtual int Close(int fd);
  virtual int Rename(const char* from, const char* to);
  virtual int OpenDirectory(const char* path);  // open() for flushing a directory
};

// The plain system calls.
FileLayer& SystemFiles();

// Reads the whole file, refusing anything larger than `limit` bytes.
FileContents ReadWholeFile(const std::filesystem::path& file, std::size_t limit);

// Replaces `file` with `text` so that after a crash at any moment the file holds either the old
// or the new contents, never a mix: writes a temporary sibling, flushes it to the disk, renames
// it over `file` and flushes the directory. Creates missing parent directories. Keeps the mode
// of the file being replaced. On failure the temporary file is removed, `file` is unchanged
// (unless only the final directory flush failed) and the problem is returned.
std::optional<std::string> WriteFileDurably(const std::filesystem::path& file, std::string_view text,
                                            FileLayer& files = SystemFiles());

// Renames `file` to the first free sibling name `<file>.damaged-<N>` (N = 1, 2, ...), never
// replacing an existing one. Returns the new path, or nothing with the reason in `error`.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

// Deletes temporary files that an interrupted WriteFileDurably left beside `file`.
void RemoveLeftoverTemporaries(const std::filesystem::path& file);

}  // namespace nr::store
