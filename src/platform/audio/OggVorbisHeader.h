#pragma once
// Ogg Vorbis length without decoding: the identification header (first page) gives the channel
// count and sample rate; the granule position of the stream's last page is its length in frames.
#include <istream>
#include <string>

#include "platform/audio/AudioFileInfo.h"

namespace nr {

// Reads from `in` (positioned at the file's start, `size` bytes long); `file` names it in errors.
// Throws ContentError.
AudioFileInfo ReadOggVorbisHeader(std::istream& in, uint64_t size, const std::string& file);

}  // namespace nr
