/*
 * Turns a clip name into a checked path below the sounds folder and fills in the clip's format and
 * length from the file's headers, or from a given number of seconds.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace fs = std::filesystem;

namespace nr {

namespace {

// A clip name stays inside the sounds folder: relative, no "..".
bool SafeName(const std::string& name) {
  // A backslash separates folders on Windows only, so it is refused everywhere and a name means
  // the same on each platform.
  if (name.empty() || name.find('\0') != std::string::npos || name.find('\\') != std::string::npos) return false;
  fs::path p(name);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == ".." || part == ".") return false;
  return true;
}

bool IsFile(const fs::path& p) {
  // With an error_code a missing or unreachable path gives false instead of an exception.
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

}  // namespace

std::unique_ptr<AudioClip> AudioClip::LoadNamed(const fs::path& soundsDir, const std::string& name) {
  if (!SafeName(name)) return nullptr;
  for (const char* ext : {".wav", ".ogg"}) {
    fs::path file = soundsDir / (name + ext);
    if (IsFile(file)) return Load(file.string(), name);
  }
  return nullptr;
}

std::unique_ptr<AudioClip> AudioClip::Load(const std::string& file, std::string name) {
  auto clip = std::make_unique<AudioClip>();
  clip->info_ = ReadAudioFileInfo(file);
  clip->file_ = file;
  clip->name = std::move(name);
  return clip;
}

std::unique_ptr<AudioClip> AudioClip::WithLength(std::string name, double seconds) {
  auto clip = std::make_unique<AudioClip>();
  clip->name = std::move(name);
  clip->info_.sampleRate = 44100;
  clip->info_.channels = 1;
  // 0.5 seconds gives 22050 frames; zero, negative and non-finite lengths give 0.
  clip->info_.frames = std::isfinite(seconds) && seconds > 0 ? std::llround(seconds * 44100.0) : 0;
  return clip;
}

}  // namespace nr
