#pragma once
// The service settings of one run: a small JSON object read from the settings file
// (`--settings FILE`, else settings.json in the per-user folder). It holds what is configuration
// rather than progress: service addresses and access codes, the advertising stand-in's switch.
// Values are found by dotted paths ("leaderboard.baseUrl"); a value that is missing or of another
// type gives the caller's default. Secrets kept here (write codes) must never be logged or dumped.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace nr {

class Settings {
 public:
  // Empty settings: every lookup gives its default; Save does nothing.
  Settings() = default;

  // Reads `file`. A missing file is empty settings that Save will create. Throws ContentError
  // (one line naming the file) for a file that cannot be read or is not a JSON object.
  static Settings Load(const std::string& file);
  // Settings from a JSON object (tests); throws std::invalid_argument for anything else.
  static Settings FromJson(nlohmann::json root);

  const nlohmann::json* Find(std::string_view dottedPath) const;
  std::string GetString(std::string_view dottedPath, std::string fallback = {}) const;
  bool GetBool(std::string_view dottedPath, bool fallback) const;
  double GetNumber(std::string_view dottedPath, double fallback) const;

  // Sets a value, creating the objects on its path (an intermediate non-object is replaced).
  void Set(std::string_view dottedPath, nlohmann::json value);

  // Writes the settings back to their file atomically; false with LastError() when it failed.
  // Settings that came from no file are kept in memory only and Save returns true.
  bool Save();
  const std::string& file() const { return file_; }
  const std::string& LastError() const { return lastError_; }
  const nlohmann::json& root() const { return root_; }

 private:
  nlohmann::json root_ = nlohmann::json::object();
  std::string file_;
  std::string lastError_;
};

}  // namespace nr
