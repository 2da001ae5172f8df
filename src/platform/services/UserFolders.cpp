/*
 * Picks the pictures folder by taking the first candidate that is an existing directory. Unset
 * variables read as empty strings, and an empty path does not count as a folder.
 */
#include "platform/services/UserFolders.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace nr {

namespace {

std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool IsFolder(const std::filesystem::path& p) {
  std::error_code ec;
  return !p.empty() && std::filesystem::is_directory(p, ec);
}

// XDG_PICTURES_DIR="$HOME/Pictures" from ~/.config/user-dirs.dirs (or $XDG_CONFIG_HOME's).
std::filesystem::path FromUserDirs(const std::string& home) {
  std::string config = Env("XDG_CONFIG_HOME");
  if (config.empty() && !home.empty()) config = home + "/.config";
  if (config.empty()) return {};
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    // The first line that starts with the key decides; one commented out with # does not match.
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    // With home "/home/u", "$HOME/Pictures" becomes "/home/u/Pictures".
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    return v;
  }
  return {};
}

}  // namespace

std::filesystem::path UserFolders::Pictures() {
  const std::string home = Env("HOME");
  // The list is built before the loop starts, so user-dirs.dirs is read even when the variable
  // wins.
  for (const std::filesystem::path& p :
       {std::filesystem::path(Env("XDG_PICTURES_DIR")), FromUserDirs(home),
        home.empty() ? std::filesystem::path() : std::filesystem::path(home) / "Pictures"})
    if (IsFolder(p)) return p;
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  return ec ? std::filesystem::path(".") : here;
}

}  // namespace nr
