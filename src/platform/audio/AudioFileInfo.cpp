/*
 * Checks that a sound file can be opened and is not empty, then hands the stream and its size to
 * the header reader chosen by the extension.
 */
#include "platform/audio/AudioFileInfo.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "platform/audio/OggVorbisHeader.h"
#include "platform/audio/WavHeader.h"
#include "platform/core/ContentError.h"

namespace fs = std::filesystem;

namespace nr {

AudioFileInfo ReadAudioFileInfo(const std::string& file) {
  std::string ext = fs::path(file).extension().string();
  // Lets ".WAV" match too. The unsigned char parameter matters, since tolower is undefined for
  // negative values other than EOF.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  std::error_code ec;
  const uintmax_t size = fs::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) throw ContentError(file, "cannot be read");
  if (size == 0) throw ContentError(file, "the file is empty");
  if (ext == ".wav") return ReadWavHeader(in, size, file);
  if (ext == ".ogg") return ReadOggVorbisHeader(in, size, file);
  throw ContentError(file, "unknown sound file type (expected .wav or .ogg)");
}

}  // namespace nr
