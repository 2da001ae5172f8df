/*
 * Keeps rasterised images on disk, each entry a raw header followed by one zstd frame. HeaderFor
 * builds the key by hashing the source and EntryName turns it into a file name; lookups and Store
 * both start from these, so a change there affects reading and writing alike. Lookups end in
 * ReadEntry, which succeeds only when the key, the sizes and the frame's checksum agree. Store
 * packs the rows, compresses them and publishes the entry by renaming a temporary file.
 */
#include "platform/render/RasterCache.h"

#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>
#include <zstd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>

#include "platform/render/Texture.h"

namespace nr {

namespace fs = std::filesystem;

namespace {

// Bump when the way entries are written or images are rasterised changes.
constexpr uint32_t kCacheFormat = 1;
constexpr char kMagic[8] = {'N', 'R', 'R', 'A', 'S', 'T', 'E', 'R'};

// 8 bytes of magic and four 32-bit fields make 24, so the 64-bit fields start on a multiple of
// eight and no padding is written. Numbers are in the machine's own byte order.
struct EntryHeader {
  char magic[8];
  uint32_t format;
  uint32_t rasteriser;  // the image library's version
  uint32_t width, height;
  uint64_t sourceSize;
  uint64_t sourceHashA, sourceHashB;
  uint64_t payloadSize;  // compressed pixel bytes after the header
};
static_assert(sizeof(EntryHeader) == 56, "the header is written as it is in memory");

// Major 1, minor 2, patch 3 packs to 0x010203. The linked library is asked, not the headers, since
// it does the drawing.
uint32_t RasteriserVersion() {
  const SDL_version* v = IMG_Linked_Version();
  return (uint32_t{v->major} << 16) | (uint32_t{v->minor} << 8) | v->patch;
}

// Two unrelated 64-bit hashes of the source, so that an entry is taken only for the same bytes.
uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (uint8_t b : bytes) h = (h ^ b) * 0x100000001b3ull;
  return h;
}

// Takes eight bytes at a time, then the remainder as one last word: ten bytes give one full word,
// then bytes 8 and 9 at shifts 0 and 8. The length seeds the hash, so inputs that differ only in
// trailing zeros start from different values.
uint64_t MixHash(const std::vector<uint8_t>& bytes) {
  uint64_t h = 0x9e3779b97f4a7c15ull ^ bytes.size();
  auto mix = [&h](uint64_t k) {
    k *= 0xff51afd7ed558ccdull;
    k ^= k >> 33;
    h = (h ^ k) * 0xc4ceb9fe1a85ec53ull;
    h ^= h >> 29;
  };
  size_t i = 0;
  for (; i + 8 <= bytes.size(); i += 8) {
    uint64_t k;
    std::memcpy(&k, bytes.data() + i, 8);
    mix(k);
  }
  uint64_t tail = 0;
  for (size_t s = 0; i < bytes.size(); ++i, s += 8) tail |= uint64_t{bytes[i]} << s;
  mix(tail);
  h ^= h >> 31;
  return h * 0x94d049bb133111ebull;
}

// payloadSize stays 0 here; Store fills it in after compressing, and SameKey leaves it out of the
// comparison.
EntryHeader HeaderFor(const std::vector<uint8_t>& source, int width, int height) {
  EntryHeader h{};
  std::memcpy(h.magic, kMagic, sizeof kMagic);
  h.format = kCacheFormat;
  h.rasteriser = RasteriserVersion();
  h.width = static_cast<uint32_t>(width);
  h.height = static_cast<uint32_t>(height);
  h.sourceSize = source.size();
  h.sourceHashA = Fnv1a(source);
  h.sourceHashB = MixHash(source);
  return h;
}

bool SameKey(const EntryHeader& a, const EntryHeader& b) {
  return std::memcmp(a.magic, b.magic, sizeof a.magic) == 0 && a.format == b.format && a.rasteriser == b.rasteriser &&
         a.width == b.width && a.height == b.height && a.sourceSize == b.sourceSize &&
         a.sourceHashA == b.sourceHashA && a.sourceHashB == b.sourceHashB;
}

// At most 57 characters, so the name is never cut. RemoveStaleTemporaries depends on the ".px"
// ending.
std::string EntryName(const EntryHeader& h) {
  char name[96];
  std::snprintf(name, sizeof name, "%016llx%016llx-%ux%u.px", static_cast<unsigned long long>(h.sourceHashA),
                static_cast<unsigned long long>(h.sourceHashB), h.width, h.height);
  return name;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// The entry for `want` in `folder`, decompressed into `pixels`; false on a miss or a damaged entry.
bool ReadEntry(const fs::path& folder, const EntryHeader& want, uint8_t* pixels, int pitch) {
  // An empty folder means no cache; joining it to the name would look in the working directory.
  if (folder.empty()) return false;
  const int width = static_cast<int>(want.width), height = static_cast<int>(want.height);
  std::ifstream in(folder / EntryName(want), std::ios::binary);
  if (!in) return false;
  EntryHeader got{};
  if (!in.read(reinterpret_cast<char*>(&got), sizeof got) || !SameKey(got, want)) return false;
  const size_t pixelBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
  // Checked before the allocation, so a damaged size cannot ask for more than compressed pixels of
  // this size could need.
  if (got.payloadSize == 0 || got.payloadSize > ZSTD_compressBound(pixelBytes)) return false;
  std::vector<char> packed(got.payloadSize);
  if (!in.read(packed.data(), static_cast<std::streamsize>(packed.size())) || in.peek() != EOF) return false;
  // zstd's "unknown" and "error" results are huge values that match no pixel count met here, so
  // they fail too.
  if (ZSTD_getFrameContentSize(packed.data(), packed.size()) != pixelBytes) return false;

  // Row by row straight into the destination; the frame's checksum, checked at its end, catches
  // damage inside the data (the rows written by then are the caller's to overwrite).
  std::unique_ptr<ZSTD_DCtx, decltype(&ZSTD_freeDCtx)> dctx(ZSTD_createDCtx(), &ZSTD_freeDCtx);
  if (!dctx) return false;
  ZSTD_inBuffer input{packed.data(), packed.size(), 0};
  const size_t row = static_cast<size_t>(width) * 4;
  size_t left = 1;  // what the decoder still wants (0 once the frame is whole and checked)
  for (int y = 0; y < height; ++y) {
    ZSTD_outBuffer out{pixels + static_cast<size_t>(y) * static_cast<size_t>(pitch), row, 0};
    while (out.pos < out.size) {
      const size_t inBefore = input.pos, outBefore = out.pos;
      left = ZSTD_decompressStream(dctx.get(), &out, &input);
      if (ZSTD_isError(left) || (left == 0 && out.pos < out.size)) return false;  // damaged or short
      if (input.pos == inBefore && out.pos == outBefore) return false;            // no more data
    }
  }
  // The checksum after the last pixel; nothing may follow it.
  uint8_t extra = 0;
  // Another call may be needed to consume the frame's end once the rows are full. The one-byte
  // buffer reveals surplus pixels, and the guard bounds the loop if the input runs out.
  for (int guard = 0; left != 0 && guard < 4; ++guard) {
    ZSTD_outBuffer out{&extra, 1, 0};
    left = ZSTD_decompressStream(dctx.get(), &out, &input);
    if (ZSTD_isError(left) || out.pos != 0) return false;
  }
  return left == 0 && input.pos == input.size;
}

}  // namespace

RasterCache::RasterCache(fs::path folder, fs::path baked) : folder_(std::move(folder)), baked_(std::move(baked)) {}

fs::path RasterCache::DefaultFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
    return fs::path(cache) / "NightRaven" / "art";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".cache" / "NightRaven" / "art";
  return {};
}

void RasterCache::RemoveStaleTemporaries() const {
  std::error_code ec;
  const auto cutoff = fs::file_time_type::clock::now() - std::chrono::minutes(10);
  // A missing or unreadable folder sets ec, which ends the loop without an exception.
  for (fs::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code timeError;
    // On failure last_write_time returns the earliest time, which would look stale, so timeError
    // is tested after it.
    if (name.find(".px.tmp-") != std::string::npos && it->last_write_time(timeError) < cutoff && !timeError)
      fs::remove(it->path(), timeError);
  }
}

fs::path RasterCache::EntryFile(const std::vector<uint8_t>& source, int width, int height) const {
  return folder_ / EntryName(HeaderFor(source, width, height));
}

SurfacePtr RasterCache::Find(const std::vector<uint8_t>& source, int width, int height) const {
  if (width <= 0 || height <= 0) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, Texture::kPixelFormat));
  if (!out || !FindInto(source, width, height, static_cast<uint8_t*>(out->pixels), out->pitch)) return nullptr;
  return out;
}

bool RasterCache::FindInto(const std::vector<uint8_t>& source, int width, int height, uint8_t* pixels, int pitch) const {
  if (width <= 0 || height <= 0 || !pixels || pitch < width * 4) return false;
  const EntryHeader want = HeaderFor(source, width, height);
  // A failed first read may leave some rows behind; the second starts again from row 0 and
  // overwrites them.
  return ReadEntry(folder_, want, pixels, pitch) || ReadEntry(baked_, want, pixels, pitch);
}

bool RasterCache::Store(const std::vector<uint8_t>& source, const SDL_Surface& pixels) const {
  if (folder_.empty() || pixels.w <= 0 || pixels.h <= 0) return false;
  std::error_code ec;
  fs::create_directories(folder_, ec);
  if (!fs::is_directory(folder_, ec)) return false;
  SurfacePtr converted;
  const SDL_Surface* src = &pixels;
  if (pixels.format->format != Texture::kPixelFormat) {
    converted.reset(SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&pixels), Texture::kPixelFormat, 0));
    if (!converted) return false;
    src = converted.get();
  }
  const size_t row = static_cast<size_t>(src->w) * 4, pixelBytes = row * static_cast<size_t>(src->h);
  std::vector<uint8_t> rows;
  const void* data = src->pixels;
  // ReadEntry expects rows without gaps, so padding is dropped before compressing: a width of 3
  // keeps 12 bytes of each row, whatever the pitch.
  if (static_cast<size_t>(src->pitch) != row) {
    rows.resize(pixelBytes);
    for (int y = 0; y < src->h; ++y)
      std::memcpy(rows.data() + y * row, static_cast<const uint8_t*>(src->pixels) + static_cast<size_t>(y) * src->pitch, row);
    data = rows.data();
  }
  std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> cctx(ZSTD_createCCtx(), &ZSTD_freeCCtx);
  if (!cctx) return false;
  ZSTD_CCtx_setParameter(cctx.get(), ZSTD_c_compressionLevel, 1);
  // Without this the frame carries no checksum, and ReadEntry would accept damaged pixels that
  // still decode.
  ZSTD_CCtx_setParameter(cctx.get(), ZSTD_c_checksumFlag, 1);
  std::vector<char> packed(ZSTD_compressBound(pixelBytes));
  const size_t size = ZSTD_compress2(cctx.get(), packed.data(), packed.size(), data, pixelBytes);
  if (ZSTD_isError(size)) return false;

  EntryHeader header = HeaderFor(source, src->w, src->h);
  header.payloadSize = size;
  const fs::path file = folder_ / EntryName(header);
  // mkostemp replaces the X's with a unique suffix, so two writers of one entry never share a
  // temporary. Being in the same folder keeps the rename on one file system.
  std::string temp = file.string() + ".tmp-XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  // No flush to the disk: after a crash a torn entry fails its checks and is made again.
  const bool written = WriteAll(fd, &header, sizeof header) && WriteAll(fd, packed.data(), size);
  // Closed even after a failed write; an error reported only here also discards the entry.
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || std::rename(temp.c_str(), file.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace nr
