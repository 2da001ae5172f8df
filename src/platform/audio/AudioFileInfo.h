#pragma once
// The format and length of a sound file, read from its headers alone (no decoding, no device), so
// that a headless run knows when a clip ends.
#include <cstdint>
#include <string>

namespace nr {

struct AudioFileInfo {
  int sampleRate = 0;   // sample frames per second
  int channels = 0;
  int64_t frames = 0;   // sample frames per channel

  double seconds() const { return sampleRate > 0 ? static_cast<double>(frames) / sampleRate : 0.0; }
};

// Reads a .wav (RIFF PCM or float) or .ogg (Ogg Vorbis) file by its extension. Throws ContentError
// "<file>: <problem>" for a file that cannot be read or is malformed.
AudioFileInfo ReadAudioFileInfo(const std::string& file);

}  // namespace nr
