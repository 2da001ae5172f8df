#pragma once
// Finds fonts by name through the manifest <fonts folder>/fonts.json, an object mapping each font
// name that content uses to a font file in the same folder:
//   { "Default": "DejaVuSans.ttf", "Kashima": "DejaVuSans-Bold.ttf", ... }
// The manifest is read on the first request. Text without a font draws with "Default".
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/ContentError.h"
#include "platform/ui/Font.h"

namespace nr {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFont = "Default";

  explicit FontLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A new font for `name`, or null when the manifest does not list it (or there is no manifest).
  // Throws ContentError naming the file for a malformed manifest or a missing or damaged font file.
  std::unique_ptr<Font> Load(const std::string& name);
  // The manifest's entries (name -> file name), read if needed; throws like Load for a bad manifest.
  const std::map<std::string, std::string>& entries();

 private:
  void ReadManifest();

  std::filesystem::path folder_;
  bool read_ = false;
  std::optional<ContentError> broken_;  // a bad manifest is reported on every request
  std::map<std::string, std::string> files_;
};

}  // namespace nr
