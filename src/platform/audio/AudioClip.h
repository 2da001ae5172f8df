#pragma once
// A sound asset by name: content/sounds/<name>.wav or .ogg ("hero/jump", "music/menu_theme").
// Loading reads only the file's headers, so its format and length are known without an audio device
// and a headless run knows when the clip ends; the device backend decodes the samples the first time
// the clip plays there.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/audio/AudioFileInfo.h"
#include "platform/core/Resource.h"

namespace nr {

class AudioClip : public Resource {
 public:
  // The clip `name` under `soundsDir` (.wav first, then .ogg); null when neither exists or the name
  // leaves the folder. Throws ContentError for a malformed file.
  static std::unique_ptr<AudioClip> LoadNamed(const std::filesystem::path& soundsDir, const std::string& name);
  // Reads one file; throws ContentError.
  static std::unique_ptr<AudioClip> Load(const std::string& file, std::string name);
  // A clip made in code with a length and no samples (tests, placeholders); a device plays nothing.
  static std::unique_ptr<AudioClip> WithLength(std::string name, double seconds);

  const std::string& file() const { return file_; }  // empty for a clip made in code
  float length() const { return static_cast<float>(info_.seconds()); }
  double lengthSeconds() const { return info_.seconds(); }
  int frequency() const { return info_.sampleRate; }
  int channels() const { return info_.channels; }
  int64_t samples() const { return info_.frames; }

 private:
  std::string file_;
  AudioFileInfo info_;
};

}  // namespace nr
