/*
 * Holds a tree of JSON settings that is read and changed by dotted paths such as "section.name".
 * Load checks the file's size, nesting and syntax before accepting it, and the typed getters all
 * go through Find and return their fallback when a value is absent or of another type. Set changes
 * only the tree in memory; Save writes it to the file that Load recorded.
 */
#include "platform/services/Settings.h"

#include <stdexcept>

#include "platform/core/ContentError.h"
#include "platform/store/DurableFile.h"

namespace nr {

namespace {

// A settings file is a few hundred bytes; anything far larger is not one.
constexpr std::size_t kSettingsFileLimit = 1 << 20;
// Settings are flat sections of values; deeper nesting is refused before it reaches the parser's
// recursion.
constexpr int kSettingsMaxDepth = 16;

// Counts open brackets without parsing. Those inside strings are ignored, and escapes are followed
// so that \" does not end a string. Sixteen levels pass; the seventeenth open bracket returns
// true.
bool NestsTooDeep(std::string_view text) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '{' || c == '[') {
      if (++depth > kSettingsMaxDepth) return true;
    } else if (c == '}' || c == ']') {
      --depth;
    }
  }
  return false;
}

// Calls fn for each part between dots until fn returns false. "a.b" gives "a", then "b" marked as
// last; an empty path gives one empty segment, also marked as last.
template <class Fn>
void ForEachSegment(std::string_view path, Fn fn) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t dot = path.find('.', start);
    std::string_view seg = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    bool last = dot == std::string_view::npos;
    if (!fn(seg, last)) return;
    if (last) return;
    start = dot + 1;
  }
}

}  // namespace

Settings Settings::Load(const std::string& file) {
  Settings s;
  // Recorded before reading, so that settings from a missing file can still be saved there later.
  s.file_ = file;
  store::FileContents contents = store::ReadWholeFile(file, kSettingsFileLimit);
  switch (contents.status) {
    case store::FileContents::Status::kMissing:
      return s;
    case store::FileContents::Status::kNotRegular:
      throw ContentError(file, "not a regular file");
    case store::FileContents::Status::kTooLarge:
      throw ContentError(file, "too large for a settings file");
    case store::FileContents::Status::kFailed:
      throw ContentError(file, contents.error);
    case store::FileContents::Status::kRead:
      break;
  }
  if (NestsTooDeep(contents.text)) throw ContentError(file, "settings nested too deeply");
  // With exceptions turned off, a syntax error gives a discarded value, which is reported below as
  // a ContentError naming the file.
  nlohmann::json root = nlohmann::json::parse(contents.text, nullptr, false);
  if (root.is_discarded()) throw ContentError(file, "not valid JSON");
  if (!root.is_object()) throw ContentError(file, "the settings must be a JSON object");
  s.root_ = std::move(root);
  return s;
}

// No file is recorded here, and Save with an empty file_ writes nothing and returns true.
Settings Settings::FromJson(nlohmann::json root) {
  if (!root.is_object()) throw std::invalid_argument("settings must be a JSON object");
  Settings s;
  s.root_ = std::move(root);
  return s;
}

// Returns null when a segment is missing or a value on the way is not an object. The result points
// into root_, so it should not be kept across a Set, which may replace that part of the tree.
const nlohmann::json* Settings::Find(std::string_view dottedPath) const {
  const nlohmann::json* node = &root_;
  ForEachSegment(dottedPath, [&](std::string_view seg, bool) {
    if (!node->is_object()) {
      node = nullptr;
      return false;
    }
    auto it = node->find(seg);
    if (it == node->end()) {
      node = nullptr;
      return false;
    }
    node = &*it;
    return true;
  });
  return node;
}

std::string Settings::GetString(std::string_view dottedPath, std::string fallback) const {
  const nlohmann::json* v = Find(dottedPath);
  return v && v->is_string() ? v->get<std::string>() : fallback;
}

bool Settings::GetBool(std::string_view dottedPath, bool fallback) const {
  const nlohmann::json* v = Find(dottedPath);
  return v && v->is_boolean() ? v->get<bool>() : fallback;
}

double Settings::GetNumber(std::string_view dottedPath, double fallback) const {
  const nlohmann::json* v = Find(dottedPath);
  // Integers and fractions both count as numbers, but a string such as "5" does not and gives the
  // fallback.
  return v && v->is_number() ? v->get<double>() : fallback;
}

void Settings::Set(std::string_view dottedPath, nlohmann::json value) {
  nlohmann::json* node = &root_;
  ForEachSegment(dottedPath, [&](std::string_view seg, bool last) {
    // Anything in the way that is not an object is replaced: setting "a.b" to 1 in {"a": 3} gives
    // {"a": {"b": 1}}, and the 3 is lost.
    if (!node->is_object()) *node = nlohmann::json::object();
    nlohmann::json& child = (*node)[std::string(seg)];
    if (last) child = std::move(value);
    node = &child;
    return true;
  });
}

bool Settings::Save() {
  if (file_.empty()) return true;
  // The write returns a value only on failure, and its text is kept in lastError_ until a later
  // write succeeds.
  if (auto problem = store::WriteFileDurably(file_, root_.dump(2) + "\n")) {
    lastError_ = file_ + ": " + *problem;
    return false;
  }
  lastError_.clear();
  return true;
}

}  // namespace nr
