/*
 * Reads the name-to-file table once, on demand, and creates a new font for each successful Load.
 * All access goes through entries(), which remembers a failed read and throws the same error
 * again.
 */
#include "platform/ui/FontLibrary.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"

namespace nr {

void FontLibrary::ReadManifest() {
  read_ = true;
  files_.clear();
  const std::filesystem::path manifest = folder_ / "fonts.json";
  std::error_code ec;
  // A folder without a manifest is no error: the table stays empty and Load returns null for every
  // name.
  if (!std::filesystem::is_regular_file(manifest, ec)) return;
  std::ifstream in(manifest, std::ios::binary);
  // Parsing with exceptions switched off yields a discarded value, which is reported as a
  // ContentError like the other faults.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded()) throw ContentError(manifest.string(), "not valid JSON");
  if (!doc.is_object()) throw ContentError(manifest.string(), "expected an object of font names and files");
  for (const auto& [name, file] : doc.items()) {
    if (!file.is_string())
      throw ContentError(manifest.string(), "font \"" + name + "\": expected a file name, got " + file.dump());
    const std::string f = file.get<std::string>();
    // Forward slashes inside the name pass, as in "bold/a.ttf", while "../a.ttf" and "/a.ttf" are
    // refused. Two dots in a row are refused anywhere, even in "a..b.ttf".
    if (f.empty() || f.find("..") != std::string::npos || f.front() == '/' || f.find('\\') != std::string::npos)
      throw ContentError(manifest.string(), "font \"" + name + "\": \"" + f + "\" is not a file in the fonts folder");
    files_[name] = f;
  }
}

const std::map<std::string, std::string>& FontLibrary::entries() {
  if (!read_) {
    try {
      ReadManifest();
    } catch (const ContentError& e) {
      // Drops the entries accepted before the bad one.
      files_.clear();
      broken_ = e;
    }
  }
  if (broken_) throw *broken_;
  return files_;
}

std::unique_ptr<Font> FontLibrary::Load(const std::string& name) {
  const auto& all = entries();
  auto it = all.find(name);
  if (it == all.end()) return nullptr;
  const std::filesystem::path file = folder_ / it->second;
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec))
    throw ContentError(file.string(), "no such font file (listed for \"" + name + "\" in fonts.json)");
  return std::make_unique<Font>(file.string());
}

}  // namespace nr
