#include "platform/render/SpriteLibrary.h"

#include <SDL_image.h>
#ifdef __linux__
#include <sched.h>
#endif

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <string_view>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "platform/core/ContentError.h"
#include "platform/core/Runtime.h"
#include "platform/render/ImageLimits.h"
#include "platform/render/PngCheck.h"
#include "platform/render/Texture.h"

namespace nr {

namespace fs = std::filesystem;

namespace {
std::string Key(const fs::path& p) { return p.lexically_normal().string(); }

bool IsFile(const fs::path& p) {
  std::error_code ec;
  return fs::is_regular_file(p, ec);
}

bool IsImageExtension(const fs::path& p) {
  std::string ext = p.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".png" || ext == ".svg";
}

// A sprite name stays inside the folder: relative, no "..".
bool SafeName(const std::string& name) {
  if (name.empty() || name.find('\0') != std::string::npos) return false;
  fs::path p(name);
  if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return false;
  for (const auto& part : p)
    if (part == "..") return false;
  return true;
}

std::vector<uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string(), "cannot be read");
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// PNG files are checked before decoding; SVG files go to the decoder as they are, other formats
// (for images named by path) by what their bytes look like.
// A whole number of pixels given as `name="120"` or `name="120px"` in the tag, or -1.
int PixelAttribute(std::string_view tag, std::string_view name) {
  for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    const bool ownName = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1])) &&
                         tag.substr(at + name.size(), 2) == "=\"";
    if (!ownName) continue;
    size_t i = at + name.size() + 2;
    long value = 0;
    size_t digits = 0;
    for (; i < tag.size() && std::isdigit(static_cast<unsigned char>(tag[i])) && digits < 6; ++i, ++digits)
      value = value * 10 + (tag[i] - '0');
    if (digits == 0) return -1;
    if (tag.substr(i, 3) == "px\"") return static_cast<int>(value);
    return tag.substr(i, 1) == "\"" ? static_cast<int>(value) : -1;
  }
  return -1;
}

// The size an SVG file rasterises at, read from the width and height of its <svg> element when both
// are plain pixel counts; false when the decoder must work it out (other units, a view box alone).
bool SvgPixelSize(const std::vector<uint8_t>& bytes, int& w, int& h) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const size_t start = text.find("<svg");
  if (start == std::string_view::npos) return false;
  const size_t end = text.find('>', start);
  if (end == std::string_view::npos) return false;
  const std::string_view tag = text.substr(start, end - start);
  w = PixelAttribute(tag, "width");
  h = PixelAttribute(tag, "height");
  return w > 0 && h > 0;
}

struct Checked {
  std::vector<uint8_t> bytes;
  const char* type = nullptr;  // "PNG", "SVG", or null: by what the bytes look like
};

// Reads and checks a file before it is decoded: PNG files are checked, SVG files must have an
// <svg> element.
Checked ReadChecked(const fs::path& file) {
  Checked c;
  c.bytes = ReadBytes(file);
  const std::vector<uint8_t>& bytes = c.bytes;
  if (bytes.empty()) throw ContentError(file.string(), "the file is empty");
  std::string ext = file.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool png = ext == ".png" || IsPngSignature(bytes.data(), bytes.size());
  std::string problem;
  if (png && !CheckPng(bytes.data(), bytes.size(), problem)) throw ContentError(file.string(), problem);
  c.type = png ? "PNG" : (ext == ".svg" ? "SVG" : nullptr);
  if (c.type && std::strcmp(c.type, "SVG") == 0) {
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (text.find("<svg") == std::string_view::npos) throw ContentError(file.string(), "not an SVG file (no <svg> element)");
    // The rasteriser draws at the size the file asks for: refuse absurd ones before it starts.
    double w = 0, h = 0;
    if (ReadSvgSize(text, w, h))
      if (std::string tooLarge = ImageSizeProblem(w, h); !tooLarge.empty()) throw ContentError(file.string(), tooLarge);
  }
  return c;
}

SurfacePtr DecodeChecked(const fs::path& file, const Checked& checked) {
  const std::vector<uint8_t>& bytes = checked.bytes;
  const char* type = checked.type;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!rw) throw ContentError(file.string(), "cannot be read: " + ContentError::OneLine(SDL_GetError()));
  SurfacePtr pixels(type ? IMG_LoadTyped_RW(rw, 1, type) : IMG_Load_RW(rw, 1));
  if (!pixels) throw ContentError(file.string(), "cannot decode the image: " + ContentError::OneLine(IMG_GetError()));
  return pixels;
}

SurfacePtr Decode(const fs::path& file) { return DecodeChecked(file, ReadChecked(file)); }

// The cores this process may run on (fewer than the machine's under taskset or a container's limit).
size_t UsableCores() {
#ifdef __linux__
  cpu_set_t set;
  CPU_ZERO(&set);
  if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return static_cast<size_t>(CPU_COUNT(&set));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}
}  // namespace

SpriteLibrary::SpriteLibrary(fs::path folder, int atlasPageSize, bool smooth)
    : folder_(std::move(folder)), atlas_(atlasPageSize, smooth) {}

fs::path SpriteLibrary::ImagePathFor(const std::string& name) const {
  fs::path p = folder_ / name;
  return IsImageExtension(p) ? p : fs::path(p.string() + ".png");
}

bool SpriteLibrary::FindImage(const std::string& name, fs::path& out) const {
  const fs::path base = folder_ / name;
  if (IsImageExtension(base)) {
    out = base;
    return IsFile(base);
  }
  for (const char* ext : {".png", ".svg"}) {
    out = fs::path(base.string() + ext);
    if (IsFile(out)) return true;
  }
  return false;
}

void SpriteLibrary::IndexSheets() {
  if (indexed_) return;
  indexed_ = true;
  std::error_code ec;
  std::vector<fs::path> files;
  for (fs::recursive_directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".json" && IsFile(it->path())) files.push_back(it->path());
  std::sort(files.begin(), files.end());  // the same order on every machine

  for (const fs::path& file : files) {
    fs::path image = file;
    image.replace_extension(".png");
    if (!IsFile(image)) {
      fs::path svg = file;
      svg.replace_extension(".svg");
      if (IsFile(svg)) image = svg;
    }
    std::unique_ptr<SpriteSheet> sheet;
    try {
      sheet = std::make_unique<SpriteSheet>(SpriteSheet::Read(file, image));
    } catch (const ContentError& e) {
      brokenSheets_.push_back(e);
      brokenSheetOfImage_.insert_or_assign(Key(image), e);
      continue;
    }
    const SpriteSheet* raw = sheet.get();
    sheetOfImage_[Key(raw->image)] = raw;
    for (const SpriteFrame& f : raw->frames) {
      auto [it, fresh] = frames_.emplace(f.name, raw);
      if (!fresh)
        frameProblems_.insert_or_assign(
            f.name, ContentError(file.string(), "frame \"" + f.name + "\" is also defined in " + it->second->file.string()));
    }
    sheets_[Key(file)] = std::move(sheet);
  }
}

const SpriteLibrary::Image& SpriteLibrary::LoadImage(const fs::path& file) {
  const std::string key = Key(file);
  if (auto it = images_.find(key); it != images_.end()) return it->second;
  IndexSheets();

  if (auto b = brokenSheetOfImage_.find(key); b != brokenSheetOfImage_.end()) throw b->second;
  if (!IsFile(file)) throw ContentError(file.string(), "no such image file");
  SurfacePtr pixels;
  int w = 0, h = 0;
  if (deferred()) {
    // Measured now, rasterised at Realize; an SVG whose size only the decoder knows is decoded now.
    Checked checked = ReadChecked(file);
    if (!(checked.type && std::strcmp(checked.type, "SVG") == 0 && SvgPixelSize(checked.bytes, w, h))) {
      pixels = DecodeChecked(file, checked);
      w = pixels->w;
      h = pixels->h;
    }
  } else {
    pixels = Decode(file);
    w = pixels->w;
    h = pixels->h;
  }
  if (w <= 0 || h <= 0) throw ContentError(file.string(), "the image has no pixels");
  if (std::string problem = ImageSizeProblem(w, h); !problem.empty()) throw ContentError(file.string(), problem);

  Image img;
  if (auto s = sheetOfImage_.find(key); s != sheetOfImage_.end()) {
    s->second->CheckBounds(w, h);
    img.sheet = s->second;
  }
  if (deferred()) {
    img.rect = PixelRect{0, 0, w, h};
    img.pending = static_cast<int>(pending_.size());
    Image& stored = images_.emplace(key, img).first->second;
    pending_.push_back(Pending{file, std::move(pixels), &stored, {}});
    return stored;
  }
  try {
    TextureAtlas::Placement place = atlas_.Add(*pixels);
    img.texture = place.texture;
    img.rect = place.rect;
  } catch (const std::runtime_error& e) {
    throw ContentError(file.string(), ContentError::OneLine(e.what()));
  }
  return images_.emplace(key, img).first->second;
}

SpriteLibrary::~SpriteLibrary() { WaitForStores(); }

void SpriteLibrary::WaitForStores() {
  if (cacheWriter_.joinable()) cacheWriter_.join();
}

void SpriteLibrary::StoreInBackground(std::vector<Unstored> images) {
  WaitForStores();
  if (images.empty() || !rasterCache_) return;
  // The pixels are read where they now sit in the atlas; later packing only writes elsewhere, and
  // a page moving to a renderer's copy of its pixels (see Texture) waits for the image being read.
  cacheWriter_ = std::thread([cache = rasterCache_.get(), images = std::move(images)] {
    for (const Unstored& u : images)
      u.texture->ReadPixels([&](SDL_Surface* page) {
        if (!page) return;
        SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(
            static_cast<uint8_t*>(page->pixels) + static_cast<size_t>(u.rect.y) * page->pitch + u.rect.x * 4, u.rect.w,
            u.rect.h, 32, page->pitch, Texture::kPixelFormat));
        if (view) cache->Store(u.source, *view);
      });
  });
}

void SpriteLibrary::SetRasterCache(const fs::path& folder, const fs::path& baked) {
  WaitForStores();
  if (folder.empty() && baked.empty()) rasterCache_.reset();
  else rasterCache_ = std::make_unique<RasterCache>(folder, baked);
  cacheSwept_ = false;
}

// A pending image's pixels into its place: a PNG's decoded at load, an SVG's from the raster
// cache when it has them for these bytes at this size (read straight into the page), else
// rasterised (and its bytes left in `unstored`, to be kept in the cache). Runs on Realize's workers.
void SpriteLibrary::Rasterise(Pending& p, const TextureAtlas::Placement& place, std::vector<uint8_t>& unstored) const {
  SurfacePtr pixels = std::move(p.pixels);
  if (!pixels) {
    Checked checked = ReadChecked(p.file);
    if (rasterCache_ &&
        rasterCache_->FindInto(checked.bytes, place.rect.w, place.rect.h, TextureAtlas::PixelsOf(place),
                               place.texture->surface() ? place.texture->surface()->pitch : 0)) {
      TextureAtlas::Pad(place);
      return;
    }
    pixels = DecodeChecked(p.file, checked);
    if (rasterCache_ && !rasterCache_->folder().empty()) unstored = std::move(checked.bytes);
  }
  if (pixels->w != place.rect.w || pixels->h != place.rect.h)
    throw ContentError(p.file.string(), "the image decodes at another size than its file gives");
  if (pixels->format->format != Texture::kPixelFormat) {
    pixels.reset(SDL_ConvertSurfaceFormat(pixels.get(), Texture::kPixelFormat, 0));
    if (!pixels) throw ContentError(p.file.string(), "cannot convert pixels: " + ContentError::OneLine(SDL_GetError()));
  }
  const bool locked = SDL_MUSTLOCK(pixels) && SDL_LockSurface(pixels.get()) == 0;
  TextureAtlas::Fill(place, *pixels);
  if (locked) SDL_UnlockSurface(pixels.get());
}

std::vector<std::string> SpriteLibrary::Realize() {
  std::vector<std::string> problems;
  if (pending_.empty()) return problems;
  // Every image's place is laid out first, in load order, so the atlas comes out as packing them
  // one by one would; then workers rasterise (or read from the raster cache) and copy each image
  // into its place, the dearest first so that the large ones do not come last. Each worker holds
  // one image's pixels at a time; PNGs were decoded at load.
  const size_t n = pending_.size();
  std::vector<std::pair<int, int>> sizes;
  for (const Pending& p : pending_) sizes.emplace_back(p.image->rect.w, p.image->rect.h);
  atlas_.PlanPages(sizes);  // pages only as tall as this art needs
  std::vector<TextureAtlas::Placement> places(n);
  std::vector<std::string> failed(n);
  for (size_t i = 0; i < n; ++i) {
    try {
      places[i] = atlas_.Reserve(sizes[i].first, sizes[i].second);
    } catch (const std::exception& e) {
      failed[i] = ContentError(pending_[i].file.string(), ContentError::OneLine(e.what())).what();
    }
  }
  if (rasterCache_ && !cacheSwept_) {
    rasterCache_->RemoveStaleTemporaries();
    cacheSwept_ = true;
  }
  std::vector<size_t> order(n);
  for (size_t i = 0; i < n; ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
    return int64_t{sizes[a].first} * sizes[a].second > int64_t{sizes[b].first} * sizes[b].second;
  });
  std::vector<std::vector<uint8_t>> unstored(n);  // sources of cache misses
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t k = next++; k < n; k = next++) {
      const size_t i = order[k];
      Pending& p = pending_[i];
      if (!failed[i].empty()) continue;
      try {
        Rasterise(p, places[i], unstored[i]);
      } catch (const std::exception& e) {
        failed[i] = ContentError::OneLine(e.what());
        unstored[i].clear();
      }
    }
  };
  const size_t workers = std::min<size_t>(std::clamp<size_t>(UsableCores(), 1, 8), n);
  std::vector<std::thread> helpers;
  for (size_t t = 1; t < workers; ++t) helpers.emplace_back(work);
  work();
  for (std::thread& t : helpers) t.join();

  std::vector<Unstored> toStore;
  for (size_t i = 0; i < n; ++i) {
    Pending& p = pending_[i];
    p.image->pending = -1;
    if (!failed[i].empty()) {
      problems.push_back(failed[i]);
      continue;
    }
    const TextureAtlas::Placement& place = places[i];
    place.texture->MarkChanged();
    p.image->texture = place.texture;
    p.image->rect = place.rect;
    if (!unstored[i].empty()) toStore.push_back(Unstored{std::move(unstored[i]), place.texture, place.rect});
    for (Sprite* s : p.sprites) {
      s->texture = place.texture;
      s->rect.x += place.rect.x;
      s->rect.y += place.rect.y;
    }
  }
  pending_.clear();
  StoreInBackground(std::move(toStore));
  return problems;
}

std::unique_ptr<Sprite> SpriteLibrary::MakeSprite(const Image& image, const fs::path& file,
                                                  const SpriteFrame* frame) {
  auto s = std::make_unique<Sprite>();
  s->texture = image.texture;
  s->file = file.string();
  s->rect = image.rect;
  if (image.sheet) {
    s->pixelsPerUnit = image.sheet->pixelsPerUnit;
    s->pivot = image.sheet->pivot;
  }
  if (frame) {
    s->rect = PixelRect{image.rect.x + frame->rect.x, image.rect.y + frame->rect.y, frame->rect.w, frame->rect.h};
    s->pivot = frame->pivot;
  }
  // A pending image's sprites hold their place within the image; Realize moves them onto the page.
  if (image.pending >= 0) pending_[static_cast<size_t>(image.pending)].sprites.push_back(s.get());
  return s;
}

std::unique_ptr<Sprite> SpriteLibrary::Load(const std::string& name) {
  if (!SafeName(name)) return nullptr;
  IndexSheets();
  fs::path file;
  if (FindImage(name, file)) return MakeSprite(LoadImage(file), file, nullptr);

  if (auto p = frameProblems_.find(name); p != frameProblems_.end()) throw p->second;
  if (auto f = frames_.find(name); f != frames_.end()) {
    const SpriteSheet& sheet = *f->second;
    if (!IsFile(sheet.image))
      throw ContentError(sheet.file.string(), "its image " + sheet.image.filename().string() + " does not exist");
    return MakeSprite(LoadImage(sheet.image), sheet.image, sheet.Find(name));
  }
  // The frame may be in a sheet that could not be read: report that rather than a missing name.
  if (!brokenSheets_.empty()) throw brokenSheets_.front();
  return nullptr;
}

Sprite* SpriteLibrary::LoadFile(const fs::path& file) {
  const std::string key = Key(file);
  if (auto it = fileSprites_.find(key); it != fileSprites_.end()) return it->second.get();
  std::unique_ptr<Sprite> s = MakeSprite(LoadImage(file), file, nullptr);
  s->name = key;
  Sprite* raw = s.get();
  fileSprites_.emplace(key, std::move(s));
  return raw;
}

std::unique_ptr<Sprite> SpriteLibrary::FromPixels(SDL_Surface& pixels, Vec2 pivot, float pixelsPerUnit) {
  // Packed at once even while deferring: the caller owns the sprite and may draw it straight away.
  const TextureAtlas::Placement place = atlas_.Add(pixels);
  auto s = std::make_unique<Sprite>();
  s->texture = place.texture;
  s->rect = place.rect;
  s->pivot = pivot;
  s->pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  s->file = "(generated)";
  return s;
}

Sprite* RequireSprite(Runtime& runtime, const std::string& name) {
  if (Sprite* s = runtime.resources().Get<Sprite>(name)) return s;
  const SpriteLibrary* lib = runtime.GetService<SpriteLibrary>();
  const std::string file = lib ? lib->ImagePathFor(name).string() : "sprites/" + name + ".png";
  throw ContentError(file, "no such sprite: neither an image of that name nor a frame in a sprite sheet");
}

}  // namespace nr
