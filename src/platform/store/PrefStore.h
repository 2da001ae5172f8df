#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/store/PrefValue.h"

namespace nr::store {
class FileLayer;
class SaveWorker;
}  // namespace nr::store

namespace nr {

// The player's persistent preferences: typed values (32-bit int, 32-bit float, UTF-8 string)
// under case-sensitive keys, held in memory and written to a JSON file on Save().
//
// Reads and writes work on memory only; a write is visible to every later read at once and
// becomes durable at the next successful Save(). A read of a missing key, or of a key holding
// another type, returns the caller's default. Reading an existing key does not allocate (apart
// from the copy a GetString returns).
//
// File format: a JSON object mapping each key to {"int": 5}, {"float": 1.0} or
// {"string": "NINJA1"}, one entry per line in sorted key order. Floats are written as the
// shortest decimal that reads back as the identical float.
//
// Loading. A missing file is a fresh install: the store starts empty without complaint. A file
// that cannot be used as a whole (not JSON, truncated, not an object, an entry of the wrong
// shape, an int outside 32 bits, a float outside the float range, a repeated key, unreadable,
// absurdly large) is never overwritten: it is renamed to `<file>.damaged-<N>`, the first N that
// is free, LoadProblem() describes what happened in one line, and the store starts empty. One
// bad entry is enough to set the whole file aside: a file that fails in one place may be wrong
// in others, or belong to some other program, so none of it is trusted, and nothing of it is
// lost either. When something other than a regular file (e.g. a directory) sits at the path, it
// is left alone and Save() refuses to replace it.
//
// Saving writes a temporary file beside the real one, flushes it, renames it over the old file
// and flushes the directory, so a crash at any moment leaves either the old or the new file.
// Missing parent directories are created. A failed save leaves the old file as it was, keeps
// every value in memory and returns false with LastError() saying why. Save() skips the write
// when nothing changed since the last successful save or load (changes made to the file by
// others in the meantime are not noticed). Open() deletes temporary files that a save
// interrupted by a crash left behind, so two processes must not share one file.
//
// Saving in the background. With SetBackgroundSaving(true) Save() only takes a snapshot of the
// values and hands it to a writer thread, which writes the snapshots in order with the same
// crash safety; Save() then never waits for the disk. A failed background write is noticed at
// the next Save(), Flush() or Refresh(): LastError() says why, Save() returns false, and the
// values are written again at the next Save(), so a failing disk is retried until it works.
// Flush() waits for every write handed over and returns whether the last one succeeded; the
// store's destructor waits for them too. Values are durable once a Flush() has returned true.
//
// Text. Keys and strings are UTF-8. Ill-formed byte sequences are replaced by U+FFFD when a key
// or string is written, so memory, ToJson() and the file always agree.
// Non-finite floats cannot be written as JSON numbers; SetFloat stores NaN as 0 and ±infinity
// as the largest finite float of the same sign, so that what is read back never changes
// across a save and reload.
//
// A store without a file (default-constructed, or opened with an empty path) keeps its values
// in memory only; Save() does nothing and returns true. Not thread-safe: use it from one thread.
class PrefStore {
 public:
  PrefStore();                                  // memory only
  explicit PrefStore(std::filesystem::path file);  // same as Open(file)

  PrefStore(const PrefStore&) = delete;
  PrefStore& operator=(const PrefStore&) = delete;
  PrefStore(PrefStore&&) noexcept;
  PrefStore& operator=(PrefStore&&) noexcept;
  ~PrefStore();  // waits for background writes still in progress

  // Replaces the contents with those of `file` (see the class comment for missing and damaged
  // files). Unsaved values are discarded. An empty path makes the store memory-only.
  void Open(std::filesystem::path file);

  int GetInt(const std::string& key, int def = 0) const;
  float GetFloat(const std::string& key, float def = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& def = "") const;

  void SetInt(const std::string& key, int value);
  void SetFloat(const std::string& key, float value);
  void SetString(const std::string& key, std::string value);

  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes the values to the file (or hands them to the writer thread); true on success (and
  // always for a memory-only store). In the background it is false while writes are failing.
  bool Save();

  // Saves and waits until the values are on the disk; true when they are.
  bool Flush();

  // Saves on a writer thread from now on (see the class comment); false goes back to writing
  // in Save() itself, after the writes handed over are finished.
  void SetBackgroundSaving(bool on);

  // Takes in the outcome of background writes that finished since the last look, so that
  // LastError() is current. Cheap enough to call every frame.
  void Refresh();

  // The system calls the saves go through (tests put failing ones here); the default is the
  // plain system calls. `files` must outlive the store.
  void SetFileLayer(store::FileLayer& files);

  // The one-line description of what went wrong while opening the file, if anything did.
  const std::optional<std::string>& LoadProblem() const { return loadProblem_; }
  // Why the last Save() failed; empty after a successful one.
  const std::string& LastError() const { return lastError_; }

  // The file the store loads from and saves to (symbolic links resolved); empty when memory-only.
  const std::filesystem::path& File() const { return file_; }

  // The values in the file format, keys sorted.
  nlohmann::json ToJson() const;

 private:
  // What Save() must do about a file at the path that could not be loaded.
  enum class Guard {
    kNone,          // nothing in the way
    kMoveAside,     // a damaged file is still there: move it aside before writing
    kRefuse,        // something that is not a regular file is there: never replace it
  };

  // The entry for `key`, also when the caller spells a key with ill-formed UTF-8 that was
  // stored in its repaired form.
  store::PrefEntries::const_iterator Find(const std::string& key) const;
  template <class T>
  const T* FindValue(const std::string& key) const;
  void Put(const std::string& key, store::PrefValue value);
  void SetAside(const std::string& problem);
  bool Failed(const std::string& why);
  void StopWorker();

  std::filesystem::path file_;
  store::PrefEntries entries_;
  std::optional<std::string> loadProblem_;
  std::string lastError_;
  Guard guard_ = Guard::kNone;
  bool dirty_ = false;  // memory may differ from the file
  store::FileLayer* files_;
  bool background_ = false;
  std::unique_ptr<store::SaveWorker> worker_;  // made at the first background save
  std::uint64_t submitted_ = 0;                // the newest ticket handed to the worker
  std::uint64_t collected_ = 0;                // the newest finished ticket taken in
};

}  // namespace nr
