/*
 * Walks a WAV file's chunks until it has seen both the format and the size of the sample data, in
 * whichever order they come, and computes the length without reading samples. ReadFormat picks the
 * fields out of the fmt chunk, and Check judges them once the walk is over. Chunk sizes are held
 * against the file size given by the caller, and a header that fails a test is thrown as a
 * ContentError.
 */
#include "platform/audio/WavHeader.h"

#include <array>
#include <cstring>

#include "platform/core/ContentError.h"

namespace nr {

namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr uint32_t kMaxSampleRate = 384000;

// Puts the low byte first whatever the host's byte order: 0x44 0xAC gives 0xAC44, which is 44100.
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}

// False on a short read; the bytes that did arrive are already in the buffer.
bool ReadBytes(std::istream& in, unsigned char* out, size_t n) {
  in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(n));
  return static_cast<size_t>(in.gcount()) == n;
}

struct Format {
  uint16_t tag = 0;
  uint16_t channels = 0;
  uint32_t sampleRate = 0;
  uint16_t blockAlign = 0;
  uint16_t bits = 0;
};

Format ReadFormat(std::istream& in, uint32_t chunkSize, const std::string& file) {
  if (chunkSize < 16) throw ContentError(file, "the fmt chunk is too short (" + std::to_string(chunkSize) + " bytes)");
  std::array<unsigned char, 40> b{};
  // At most 40 bytes are read; the caller's seek skips the rest of a longer chunk.
  const size_t want = chunkSize < b.size() ? chunkSize : b.size();
  if (!ReadBytes(in, b.data(), want)) throw ContentError(file, "the fmt chunk is cut short");
  Format f;
  f.tag = U16(&b[0]);
  f.channels = U16(&b[2]);
  f.sampleRate = U32(&b[4]);
  f.blockAlign = U16(&b[12]);
  f.bits = U16(&b[14]);
  // The real tag takes bytes 24 and 25, hence the minimum of 26. Check then sees only the plain
  // tag and needs no case for the extensible form.
  if (f.tag == kFormatExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (want < 26) throw ContentError(file, "the extensible fmt chunk is too short");
    f.tag = U16(&b[24]);
  }
  return f;
}

void Check(const Format& f, const std::string& file) {
  if (f.tag != kFormatPcm && f.tag != kFormatFloat)
    throw ContentError(file, "unsupported WAV encoding (format tag " + std::to_string(f.tag) + "; expected PCM or float)");
  if (f.channels == 0 || f.channels > kMaxChannels)
    throw ContentError(file, "bad channel count " + std::to_string(f.channels));
  if (f.sampleRate == 0 || f.sampleRate > kMaxSampleRate)
    throw ContentError(file, "bad sample rate " + std::to_string(f.sampleRate));
  const bool okBits = f.tag == kFormatPcm ? (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32)
                                          : (f.bits == 32 || f.bits == 64);
  if (!okBits) throw ContentError(file, "unsupported sample size of " + std::to_string(f.bits) + " bits");
  // 16-bit stereo must have 2 × 2 = 4 bytes per block. With at least one channel and 8 bits by
  // now, a match also means the block size is not 0, so ReadWavHeader can divide by it.
  if (f.blockAlign != f.channels * (f.bits / 8))
    throw ContentError(file, "the block size " + std::to_string(f.blockAlign) + " does not match " +
                                 std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits");
}

}  // namespace

AudioFileInfo ReadWavHeader(std::istream& in, uint64_t size, const std::string& file) {
  std::array<unsigned char, 12> riff{};
  // The size field in bytes 4 to 7 is not used; the limits come from the caller's size.
  if (size < riff.size() || !ReadBytes(in, riff.data(), riff.size()) || std::memcmp(&riff[0], "RIFF", 4) != 0 ||
      std::memcmp(&riff[8], "WAVE", 4) != 0)
    throw ContentError(file, "not a WAV file (no RIFF/WAVE header)");

  Format fmt;
  bool haveFmt = false;
  uint64_t dataSize = 0;
  bool haveData = false;
  uint64_t pos = riff.size();
  while (!(haveFmt && haveData)) {
    std::array<unsigned char, 8> head{};
    // Running out of chunks is no error by itself: the tests after the loop say which chunk is
    // missing.
    if (pos + head.size() > size || !ReadBytes(in, head.data(), head.size())) break;
    pos += head.size();
    const uint32_t chunkSize = U32(&head[4]);
    // A 5-byte chunk at 20 puts the next header at 26. The sum is 64-bit, so a huge chunk size
    // cannot wrap round to an earlier position.
    const uint64_t next = pos + chunkSize + (chunkSize & 1u);  // chunks are padded to even sizes
    if (std::memcmp(&head[0], "fmt ", 4) == 0) {
      if (pos + chunkSize > size) throw ContentError(file, "the fmt chunk runs past the end of the file");
      fmt = ReadFormat(in, chunkSize, file);
      haveFmt = true;
    } else if (std::memcmp(&head[0], "data", 4) == 0) {
      // The padding byte is left out of this test, so a file may end right after an odd-sized data
      // chunk.
      if (pos + chunkSize > size)
        throw ContentError(file, "the data chunk runs past the end of the file (" + std::to_string(chunkSize) +
                                     " bytes announced, " + std::to_string(size - pos) + " present)");
      dataSize = chunkSize;
      haveData = true;
    }
    pos = next;
    in.clear();
    // Seeks from the file's start, so it does not matter how much of the chunk was read.
    in.seekg(static_cast<std::streamoff>(pos));
  }
  if (!haveFmt) throw ContentError(file, "no fmt chunk (the sound's format is missing)");
  if (!haveData) throw ContentError(file, "no data chunk (the samples are missing)");
  // Must come before the division below, which relies on a block size other than 0.
  Check(fmt, file);

  AudioFileInfo info;
  info.sampleRate = static_cast<int>(fmt.sampleRate);
  info.channels = fmt.channels;
  // 176400 bytes in blocks of 4 are 44100 frames; an incomplete block at the end is not counted.
  info.frames = static_cast<int64_t>(dataSize / fmt.blockAlign);
  return info;
}

}  // namespace nr
