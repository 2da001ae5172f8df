/*
 * Keeps typed preferences in memory and saves them to one file, directly or through a background
 * worker. Open loads the entries or starts empty, and sets a guard when something unusable remains
 * at the path. Setters and deletions raise dirty_ only when an entry really changes, and Save
 * writes only while it is raised. A background save lowers dirty_ on submission, so its failure
 * arrives later through Refresh, which matches ticket numbers and may raise the flag again. The
 * worker is built with the file and the file layer, so it is stopped before either changes.
 */
#include "platform/store/PrefStore.h"

#include <bit>
#include <cstdint>
#include <limits>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/store/DurableFile.h"
#include "platform/store/PrefCodec.h"
#include "platform/store/SaveWorker.h"
#include "platform/store/Utf8.h"

namespace nr {
namespace {

namespace fs = std::filesystem;
using store::PrefValue;

static_assert(sizeof(int) == sizeof(std::int32_t), "the store's ints are 32-bit");
static_assert(std::numeric_limits<float>::is_iec559, "the store's floats are IEEE 754 binary32");

// A preference file holds a few kilobytes; anything far larger is not one.
constexpr std::size_t kMaxFileSize = std::size_t{16} << 20;

std::string QuotedFile(const fs::path& path) { return "'" + path.string() + "'"; }

// When the path is a symbolic link, saving goes to the file it points to (which need not exist
// yet) rather than replacing the link with a plain file.
fs::path Resolve(fs::path file) {
  // Bounds the walk, so that links pointing at each other cannot loop for ever.
  constexpr int kMaxLinks = 40;
  std::error_code ec;
  for (int i = 0; i < kMaxLinks && fs::is_symlink(file, ec); ++i) {
    const fs::path target = fs::read_symlink(file, ec);
    if (ec) {
      break;
    }
    // A relative target counts from the link's own folder: /a/prefs pointing to ../b/p gives /b/p.
    file = (target.is_absolute() ? target : file.parent_path() / target).lexically_normal();
  }
  return file;
}

// Floats compare by bits, so that writing -0 over 0 counts as a change.
bool SameValue(const PrefValue& a, const PrefValue& b) {
  const auto* fa = std::get_if<float>(&a);
  const auto* fb = std::get_if<float>(&b);
  if (fa != nullptr && fb != nullptr) {
    return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(*fb);
  }
  // Variants of different types are unequal, so replacing int 1 with float 1 is a change.
  return a == b;
}

}  // namespace

PrefStore::PrefStore() : files_(&store::SystemFiles()) {}

PrefStore::PrefStore(fs::path file) : PrefStore() { Open(std::move(file)); }

PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;
PrefStore::~PrefStore() = default;

// Only the address is kept, so `files` must outlive its use by this store.
void PrefStore::SetFileLayer(store::FileLayer& files) {
  StopWorker();
  files_ = &files;
}

void PrefStore::SetBackgroundSaving(bool on) {
  if (!on) {
    StopWorker();
  }
  background_ = on;
}

// The last outcome is collected before the worker goes, or a failed final write would leave
// neither an error nor a raised dirty_. Tickets then start again from zero for the next worker.
void PrefStore::StopWorker() {
  if (worker_) {
    worker_->Wait();
    Refresh();
    worker_.reset();
  }
  submitted_ = collected_ = 0;
}

// Changes not yet saved to the previous file are dropped, not written.
void PrefStore::Open(fs::path file) {
  StopWorker();
  file_.clear();
  entries_.clear();
  loadProblem_.reset();
  lastError_.clear();
  guard_ = Guard::kNone;
  dirty_ = false;
  if (file.empty()) {
    return;
  }
  file_ = Resolve(std::move(file));
  // Runs on the resolved path, since temporaries are created beside the link's target, and after
  // StopWorker, so that no write of this store is under way.
  store::RemoveLeftoverTemporaries(file_);
  const store::FileContents contents = store::ReadWholeFile(file_, kMaxFileSize);
  using Status = store::FileContents::Status;
  switch (contents.status) {
    case Status::kMissing:
      dirty_ = true;  // so that the first Save() creates the file
      return;
    case Status::kNotRegular:
      // Save does not lift this guard, unlike kMoveAside, so saving fails until another Open.
      guard_ = Guard::kRefuse;
      loadProblem_ = store::PrintableLine("cannot load preferences file " + QuotedFile(file_) +
                                          ": it is not a regular file; left it alone and started from defaults");
      return;
    case Status::kTooLarge:
      SetAside("it is larger than " + std::to_string(kMaxFileSize >> 20) + " MiB");
      return;
    case Status::kFailed:
      SetAside(contents.error);
      return;
    case Status::kRead:
      break;
  }
  if (const auto problem = store::DecodeEntries(contents.text, entries_)) {
    SetAside(*problem);
  }
}

// Raises dirty_ so that the next Save writes a file even if no entry changes. The guard is needed
// only when the bad file is still in place.
void PrefStore::SetAside(const std::string& problem) {
  entries_.clear();
  dirty_ = true;
  std::string message = "cannot load preferences file " + QuotedFile(file_) + ": " + problem + "; ";
  std::string error;
  if (const auto copy = store::MoveAside(file_, error)) {
    message += "moved it to " + QuotedFile(*copy) + " and started from defaults";
  } else {
    guard_ = Guard::kMoveAside;
    message += "could not move it aside (" + error + "); started from defaults and will not save over it";
  }
  loadProblem_ = store::PrintableLine(message);
}

// Put stores keys in sanitized form, so an invalid key that is not found as given is looked up
// again in that form.
store::PrefEntries::const_iterator PrefStore::Find(const std::string& key) const {
  const auto it = entries_.find(key);
  if (it != entries_.end() || store::IsValidUtf8(key)) {
    return it;
  }
  return entries_.find(store::SanitizeUtf8(key));
}

// A value of another type counts as absent: after SetInt("a", 5), GetFloat("a", 1) gives 1
// although HasKey is true. The pointer leads into entries_ and is valid only until that entry
// changes.
template <class T>
const T* PrefStore::FindValue(const std::string& key) const {
  const auto it = Find(key);
  return it == entries_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefStore::GetInt(const std::string& key, int def) const {
  const auto* value = FindValue<std::int32_t>(key);
  return value != nullptr ? *value : def;
}

float PrefStore::GetFloat(const std::string& key, float def) const {
  const auto* value = FindValue<float>(key);
  return value != nullptr ? *value : def;
}

std::string PrefStore::GetString(const std::string& key, const std::string& def) const {
  const auto* value = FindValue<std::string>(key);
  return value != nullptr ? *value : def;
}

void PrefStore::SetInt(const std::string& key, int value) { Put(key, static_cast<std::int32_t>(value)); }

// Later reads give the storable value, not the argument: NaN comes back as 0.
void PrefStore::SetFloat(const std::string& key, float value) { Put(key, store::MakeStorableFloat(value)); }

void PrefStore::SetString(const std::string& key, std::string value) {
  if (!store::IsValidUtf8(value)) {
    value = store::SanitizeUtf8(value);
  }
  Put(key, std::move(value));
}

void PrefStore::Put(const std::string& key, PrefValue value) {
  if (!store::IsValidUtf8(key)) {
    Put(store::SanitizeUtf8(key), std::move(value));
    return;
  }
  const auto it = entries_.find(key);
  if (it == entries_.end()) {
    entries_.emplace(key, std::move(value));
  } else if (SameValue(it->second, value)) {
    // Leaves dirty_ alone, so setting the same value repeatedly causes no write.
    return;
  } else {
    it->second = std::move(value);
  }
  dirty_ = true;
}

bool PrefStore::HasKey(const std::string& key) const { return Find(key) != entries_.end(); }

void PrefStore::DeleteKey(const std::string& key) {
  const auto it = Find(key);
  if (it != entries_.end()) {
    entries_.erase(it);
    dirty_ = true;
  }
}

void PrefStore::DeleteAll() {
  if (!entries_.empty()) {
    entries_.clear();
    dirty_ = true;
  }
}

bool PrefStore::Failed(const std::string& why) {
  lastError_ = store::PrintableLine("cannot save preferences to " + QuotedFile(file_) + ": " + why);
  return false;
}

void PrefStore::Refresh() {
  if (!worker_) {
    return;
  }
  const auto outcome = worker_->Finished(collected_);
  if (!outcome) {
    return;
  }
  collected_ = outcome->ticket;
  if (!outcome->error) {
    lastError_.clear();
    return;
  }
  Failed(*outcome->error);
  // With tickets 1 and 2 submitted, a failure of 1 only sets lastError_, while a failure of 2 also
  // raises dirty_.
  if (collected_ == submitted_) {
    dirty_ = true;  // nothing newer is on its way: write these values again at the next save
  }
}

// In the background Save only hands the text over, so its result cannot cover that write; waiting
// and collecting the outcome does. Without a worker Save's own result is final.
bool PrefStore::Flush() {
  const bool saved = Save();
  if (!worker_) {
    return saved;
  }
  worker_->Wait();
  Refresh();
  return lastError_.empty();
}

bool PrefStore::Save() {
  if (file_.empty()) {
    return true;
  }
  // Comes before dirty_ is tested, so that a background write that failed is retried by this very
  // call.
  Refresh();
  const auto fail = [this](const std::string& why) { return Failed(why); };
  if (guard_ == Guard::kRefuse) {
    return fail("something that is not a regular file is in the way");
  }
  if (guard_ == Guard::kMoveAside) {
    std::string error;
    std::error_code ec;
    // Looks at the path itself without following a link; if the damaged file has been removed
    // meanwhile, there is nothing left to move.
    const bool gone = fs::symlink_status(file_, ec).type() == fs::file_type::not_found;
    if (!gone && !store::MoveAside(file_, error)) {
      return fail("the damaged file there still cannot be moved aside (" + error + ")");
    }
    guard_ = Guard::kNone;
  }
  if (background_) {
    if (dirty_) {
      if (!worker_) {
        worker_ = std::make_unique<store::SaveWorker>(file_, *files_);
      }
      // The text is encoded here, so later changes to entries_ cannot affect a write in progress.
      submitted_ = worker_->Submit(store::EncodeEntries(entries_));
      dirty_ = false;
    }
    // True means that no failure is known yet, not that this text is on the disk. An earlier
    // failure keeps it false until a later write succeeds.
    return lastError_.empty();
  }
  if (!dirty_) {
    lastError_.clear();
    return true;
  }
  if (const auto error = store::WriteFileDurably(file_, store::EncodeEntries(entries_), *files_)) {
    // dirty_ stays raised, so the next Save tries again.
    return fail(*error);
  }
  dirty_ = false;
  lastError_.clear();
  return true;
}

nlohmann::json PrefStore::ToJson() const { return store::EntriesToJson(entries_); }

}  // namespace nr
