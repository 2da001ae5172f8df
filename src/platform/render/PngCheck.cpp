/*
 * Walks the chunks of a PNG in file order and stops at IEND or at the first fault, which it
 * describes in one line. CheckPng does the walk; small helpers read big-endian numbers, compute
 * the chunk CRC and make type names printable. The image data itself is not decompressed.
 */
#include "platform/render/PngCheck.h"

#include <array>
#include <cstring>

#include "platform/render/ImageLimits.h"

namespace nr {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

uint32_t ReadBE(const uint8_t* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

uint32_t Crc(const uint8_t* p, size_t n) {
  const auto& t = CrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < n; ++i) c = t[(c ^ p[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Unprintable bytes become '?', so a damaged type still fits a one-line message.
std::string TypeName(const uint8_t* p) {
  std::string s;
  for (int i = 0; i < 4; ++i) s += (p[i] >= 0x20 && p[i] < 0x7F) ? static_cast<char>(p[i]) : '?';
  return s;
}
}  // namespace

bool IsPngSignature(const uint8_t* data, size_t size) { return size >= 8 && std::memcmp(data, kSignature, 8) == 0; }

bool CheckPng(const uint8_t* data, size_t size, std::string& problem) {
  if (!IsPngSignature(data, size)) {
    problem = "not a PNG file";
    return false;
  }
  size_t at = 8;
  bool sawData = false;
  for (int index = 0;; ++index) {
    // Length, type and checksum take 4 bytes each, so a chunk needs at least 12. at never exceeds
    // size, so the subtraction cannot wrap.
    if (size - at < 12) {
      problem = "the file is cut short after " + std::to_string(at) + " bytes";
      return false;
    }
    const uint32_t length = ReadBE(data + at);
    const uint8_t* type = data + at + 4;
    // Adding 12 to the length could wrap in 32 bits; the subtraction cannot, after the check
    // above.
    if (length > size - at - 12) {
      problem = "the file is cut short inside chunk " + TypeName(type);
      return false;
    }
    // The checksum covers the type and data, but not the length field.
    if (ReadBE(data + at + 8 + length) != Crc(type, length + 4)) {
      problem = "chunk " + TypeName(type) + " at byte " + std::to_string(at) + " fails its checksum";
      return false;
    }
    const std::string name = TypeName(type);
    if (index == 0) {
      // Requiring 13 bytes keeps the width and height reads below inside the chunk.
      if (name != "IHDR" || length != 13) {
        problem = "the header chunk is missing";
        return false;
      }
      const uint32_t w = ReadBE(data + at + 8), h = ReadBE(data + at + 12);
      if (w == 0 || h == 0) {
        problem = "unsupported size " + std::to_string(w) + "x" + std::to_string(h);
        return false;
      }
      if (std::string tooLarge = ImageSizeProblem(w, h); !tooLarge.empty()) {
        problem = tooLarge;
        return false;
      }
    }
    if (name == "IDAT") sawData = true;
    at += 12 + length;
    if (name == "IEND") break;
  }
  if (!sawData) {
    problem = "the file holds no image data";
    return false;
  }
  return true;
}

}  // namespace nr
