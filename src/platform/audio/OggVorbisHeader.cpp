/*
 * Works out an Ogg Vorbis file's format and length from its two ends, without touching the audio
 * between them in a long file. The first page must hold the Vorbis identification packet and also
 * supplies the stream's serial number. The tail is then searched backwards for the page that ends
 * the file, and its granule position becomes the frame count if serial and end flag match. What
 * does not fit is thrown as a ContentError.
 */
#include "platform/audio/OggVorbisHeader.h"

#include <cstring>
#include <vector>

#include "platform/core/ContentError.h"

namespace nr {

namespace {

constexpr size_t kPageHeader = 27;            // "OggS", version, flags, granule, serial, sequence, crc, segments
// A full segment table with every entry at 255: 27 + 255 + 65025 = 65307 bytes.
constexpr size_t kMaxPage = kPageHeader + 255 + 255 * 255;
constexpr unsigned char kEndOfStream = 4;
constexpr size_t kTailScan = 64 * 1024 + kMaxPage;  // the last page lies within this many bytes of the end

uint32_t OggU32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
// Builds the value from the highest byte down. Eight 0xFF bytes give -1, which the caller treats
// as no length.
int64_t OggI64(const unsigned char* p) {
  uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
  return static_cast<int64_t>(v);
}

std::vector<unsigned char> ReadAt(std::istream& in, uint64_t offset, size_t n) {
  std::vector<unsigned char> b(n);
  // A read that hit the end of the file leaves the stream failed, and the seek would then do
  // nothing. The result is cut to the bytes actually read.
  in.clear();
  in.seekg(static_cast<std::streamoff>(offset));
  in.read(reinterpret_cast<char*>(b.data()), static_cast<std::streamsize>(n));
  b.resize(static_cast<size_t>(in.gcount()));
  return b;
}

// The length of the page starting at b[at], or 0 when no whole page starts there.
size_t PageLength(const std::vector<unsigned char>& b, size_t at) {
  if (at + kPageHeader > b.size() || std::memcmp(&b[at], "OggS", 4) != 0 || b[at + 4] != 0) return 0;
  const size_t segments = b[at + 26];
  if (at + kPageHeader + segments > b.size()) return 0;
  size_t body = 0;
  // Each table entry is the size of one segment, so entries 255, 255 and 10 make a body of 520
  // bytes.
  for (size_t i = 0; i < segments; ++i) body += b[at + kPageHeader + i];
  const size_t total = kPageHeader + segments + body;
  return at + total <= b.size() ? total : 0;
}

}  // namespace

AudioFileInfo ReadOggVorbisHeader(std::istream& in, uint64_t size, const std::string& file) {
  const std::vector<unsigned char> head = ReadAt(in, 0, static_cast<size_t>(size < kMaxPage ? size : kMaxPage));
  const size_t firstLen = PageLength(head, 0);
  if (head.size() < 4 || std::memcmp(head.data(), "OggS", 4) != 0) throw ContentError(file, "not an Ogg file (no OggS page)");
  if (firstLen == 0) throw ContentError(file, "the first Ogg page is cut short");
  // The packet follows the segment table: with one segment it starts at byte 28.
  const size_t packet = kPageHeader + head[26];
  // Identification header: type 1, "vorbis", version (4), channels (1), rate (4).
  if (firstLen < packet + 16 || head[packet] != 1 || std::memcmp(&head[packet + 1], "vorbis", 6) != 0)
    throw ContentError(file, "not an Ogg Vorbis stream (no Vorbis identification header)");
  const uint32_t serial = OggU32(&head[14]);
  const int channels = head[packet + 11];
  const uint32_t rate = OggU32(&head[packet + 12]);
  if (channels == 0) throw ContentError(file, "bad channel count 0");
  if (rate == 0 || rate > 384000) throw ContentError(file, "bad sample rate " + std::to_string(rate));

  const uint64_t tailStart = size > kTailScan ? size - kTailScan : 0;
  const std::vector<unsigned char> tail = ReadAt(in, tailStart, static_cast<size_t>(size - tailStart));
  // The stream's last page ends the file, carries the end-of-stream flag and the position after
  // the last sample.
  int64_t granule = -1;
  // Starts at the last offset where a header still fits: a 100-byte tail is first tried at 73. The
  // test comes before the decrement, so the unsigned index stops cleanly after 0.
  for (size_t at = tail.size() >= kPageHeader ? tail.size() - kPageHeader + 1 : 0; at-- > 0;) {
    if (PageLength(tail, at) != tail.size() - at) continue;
    if (OggU32(&tail[at + 14]) == serial && (tail[at + 5] & kEndOfStream) != 0) granule = OggI64(&tail[at + 6]);
    // Only the page that reaches exactly to the end is considered; if it belongs to another stream
    // or lacks the end flag, the length stays -1 and the file is refused.
    break;
  }
  if (granule < 0) throw ContentError(file, "no final Ogg page with the stream's length (the file may be truncated)");

  AudioFileInfo info;
  info.sampleRate = static_cast<int>(rate);
  info.channels = channels;
  info.frames = granule;
  return info;
}

}  // namespace nr
