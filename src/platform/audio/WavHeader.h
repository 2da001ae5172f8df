#pragma once
// RIFF/WAVE headers: the "fmt " chunk gives the format, the "data" chunk's size the length.
// Accepts integer PCM (8, 16, 24, 32 bits), IEEE float (32, 64 bits) and their extensible forms.
#include <istream>
#include <string>

#include "platform/audio/AudioFileInfo.h"

namespace nr {

// Reads from `in` (positioned at the file's start, `size` bytes long); `file` names it in errors.
// Throws ContentError.
AudioFileInfo ReadWavHeader(std::istream& in, uint64_t size, const std::string& file);

}  // namespace nr
