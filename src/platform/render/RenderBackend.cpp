/*
 * Draws lists of triangles through an SDL renderer into a centred 16:9 viewport. DrawEmpty starts
 * a frame by refreshing the viewport and clearing; DrawFrame builds on it, and DrawOverlay adds to
 * what is already there. DrawPrimitives maps vertices to output pixels, gets each command's
 * texture from Upload, and sends the quads that AsCopy recognises to DrawCopy and the rest as
 * triangles. Texture slots are indexed by texture id and refreshed when the version changes. With
 * a software renderer, textures may be lent the renderer's own pixels, and stretched copies are
 * cached until the output size changes.
 */
#include "platform/render/RenderBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/SdlHandles.h"
#include "platform/render/Texture.h"

namespace nr {

namespace {
// NaN is turned into 0 first, because clamp would pass it through to lround. 0.5 gives 127.5,
// which rounds to 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

namespace {
// What pre-stretched copies may take; beyond it copies are stretched by SDL as they come.
constexpr size_t kStretchedBudget = size_t{8} << 20;

bool Inside(const SDL_Rect& r, const SDL_Rect& clip) {
  return r.x >= clip.x && r.y >= clip.y && r.x + r.w <= clip.x + clip.w && r.y + r.h <= clip.y + clip.h;
}
}  // namespace

RenderBackend::RenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // info is filled in only when the query succeeds, so software_ also guards the format loop
  // below.
  software_ = renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  // A format the renderer does not draw as it is would be converted from a staging copy: the
  // locked pixels would not be the drawn ones.
  if (software_)
    for (Uint32 i = 0; i < info.num_texture_formats; ++i) canLend_ = canLend_ || info.texture_formats[i] == Texture::kPixelFormat;
}

// Must run while the renderer still exists, since destroying an SDL renderer frees its textures as
// well.
RenderBackend::~RenderBackend() {
  for (Uploaded& u : textures_) {
    if (u.lent) u.lent->GiveBack();  // before its pixels go with the texture
    if (u.texture) SDL_DestroyTexture(u.texture);
  }
  DropStretched();
}

// For a texture that already has a slot, as the table is not grown here. Clearing lent keeps the
// destructor from calling GiveBack on it.
void RenderBackend::Forget(const Texture& t) {
  Uploaded& u = textures_[t.id()];
  u.lent = nullptr;
  SDL_DestroyTexture(u.texture);  // ids are never reused: nothing will draw it again
  u.texture = nullptr;
  u.failed = true;
}

// The lock serves only to learn the address and pitch. The pointer stays in use after the unlock,
// which relies on a software renderer that draws this format in place. If locking or Borrow fails,
// lent stays unset and later changes are uploaded as usual.
void RenderBackend::Lend(Texture& t, Uploaded& u) {
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(u.texture, nullptr, &pixels, &pitch) != 0) return;
  SDL_UnlockTexture(u.texture);
  if (t.Borrow(*this, pixels, pitch)) u.lent = &t;
}

size_t RenderBackend::StretchHash::operator()(const StretchKey& k) const {
  size_t h = k.texture;
  for (int v : {k.x, k.y, k.w, k.h, k.dw, k.dh}) h = h * 1000003u ^ static_cast<size_t>(static_cast<unsigned>(v));
  return h;
}

void RenderBackend::DropStretched() {
  for (auto& [key, copy] : stretched_) SDL_DestroyTexture(copy.texture);
  stretched_.clear();
  stretchedBytes_ = 0;
}

// Returns null when no stretched copy can be used, and DrawCopy then draws from the full texture.
// Neither position nor colour is in the key, so a sprite that moves or fades reuses its copy.
SDL_Texture* RenderBackend::Stretched(const Texture& texture, const Copy& c) {
  // As SDL's software renderer stretches a copy with linear filtering and blending: the source
  // rectangle stretched to the destination's size, then blended unscaled. Only for a copy wholly
  // inside the clip, where SDL stretches exactly that rectangle.
  if (!software_ || !texture.smooth || !texture.surface() || c.flip != SDL_FLIP_NONE || !Inside(c.dst, viewport_))
    return nullptr;
  if (c.src.x < 0 || c.src.y < 0 || c.src.x + c.src.w > texture.width() || c.src.y + c.src.h > texture.height())
    return nullptr;
  const StretchKey key{texture.id(), c.src.x, c.src.y, c.src.w, c.src.h, c.dst.w, c.dst.h};
  auto it = stretched_.find(key);
  if (it != stretched_.end() && it->second.version == texture.version()) return it->second.texture;
  const size_t bytes = static_cast<size_t>(c.dst.w) * static_cast<size_t>(c.dst.h) * 4;
  // Only new keys count against the budget, since a replacement has the same size as the copy it
  // frees. At 4 bytes a pixel, two 1024 by 1024 copies fill the 8 MB exactly and a third is
  // refused.
  if (it == stretched_.end() && stretchedBytes_ + bytes > kStretchedBudget) return nullptr;
  SurfacePtr out(SDL_CreateRGBSurfaceWithFormat(0, c.dst.w, c.dst.h, 32, Texture::kPixelFormat));
  if (!out || SDL_SoftStretchLinear(texture.surface(), &c.src, out.get(), nullptr) != 0) return nullptr;
  SDL_Texture* made = SDL_CreateTextureFromSurface(renderer_, out.get());
  if (!made) return nullptr;
  SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
  // The old copy is destroyed only once its replacement exists, so a failure above leaves the
  // entry intact.
  if (it != stretched_.end()) {
    SDL_DestroyTexture(it->second.texture);
    it->second = StretchedCopy{made, texture.version()};
  } else {
    stretched_.emplace(key, StretchedCopy{made, texture.version()});
    stretchedBytes_ += bytes;
  }
  return made;
}

// The added 4 and 8 round the divisions to the nearest pixel. An output of 2560x1080 is too wide
// and gives 1920x1080 at x 320; 1920x1200 is too tall and gives 1920x1080 at y 60.
SDL_Rect RenderBackend::Letterbox(int w, int h) {
  if (w <= 0 || h <= 0) return SDL_Rect{0, 0, 0, 0};
  // Compare w/h with 16/9 in integers.
  if (int64_t{w} * 9 > int64_t{h} * 16) {
    const int vw = static_cast<int>((int64_t{h} * 16 + 4) / 9);
    return SDL_Rect{(w - vw) / 2, 0, vw, h};
  }
  const int vh = static_cast<int>((int64_t{w} * 9 + 8) / 16);
  return SDL_Rect{0, (h - vh) / 2, w, vh};
}

void RenderBackend::UpdateViewport() {
  int w = 0, h = 0;
  // A failed query gives an empty viewport, and DrawPrimitives then draws nothing.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
  viewport_ = Letterbox(w, h);
  if (w != stretchedFor_.x || h != stretchedFor_.y) {
    DropStretched();  // sized for the old output
    stretchedFor_ = SDL_Point{w, h};
  }
}

bool RenderBackend::TakeError(std::string& out) {
  if (error_.empty()) return false;
  out = std::move(error_);
  error_.clear();
  return true;
}

// Returns the SDL texture with current pixels, or null. A failure is remembered in the slot, so
// the error is raised once and not every frame.
SDL_Texture* RenderBackend::Upload(const Texture& t) {
  if (t.id() >= textures_.size()) textures_.resize(t.id() + 1);
  Uploaded& u = textures_[t.id()];
  if (u.failed) return nullptr;
  // Lent pixels are the drawn ones: a change needs no copy.
  if (u.lent) u.version = t.version();
  const bool lend = lends() && t.lendable;
  if (u.texture && u.version == t.version()) return u.texture;
  if (!t.surface()) {
    u.failed = true;
    error_ = "a " + std::to_string(t.width()) + "x" + std::to_string(t.height()) + " texture has lost its pixels";
    return nullptr;
  }
  if (!u.texture) {
    // Lending reads the renderer's pixels through a lock, which only streaming textures take.
    u.texture = SDL_CreateTexture(renderer_, Texture::kPixelFormat,
                                  lend ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
    if (!u.texture) {
      u.failed = true;
      error_ = "cannot create a " + std::to_string(t.width()) + "x" + std::to_string(t.height()) +
               " texture: " + SDL_GetError();
      return nullptr;
    }
    SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(u.texture, t.smooth ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  }
  SDL_Surface* s = t.surface();
  SDL_UpdateTexture(u.texture, nullptr, s->pixels, s->pitch);
  u.version = t.version();
  // Lending the texture this renderer's copy of its pixels (the texture's own are freed).
  if (lend && !u.lent && !t.lender()) Lend(const_cast<Texture&>(t), u);
  return u.texture;
}

void RenderBackend::DrawEmpty() {
  drawCalls_ = 0;
  UpdateViewport();
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void RenderBackend::DrawFrame(const DrawList& list, const Rect& view, Color background) {
  DrawEmpty();
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g), Channel(background.b), 255);
  SDL_RenderFillRect(renderer_, &viewport_);
  DrawPrimitives(list, view);
}

// Neither clears nor measures the output: the viewport is that of the last DrawEmpty or DrawFrame,
// and drawCalls_ keeps counting.
void RenderBackend::DrawOverlay(const DrawList& list, const Rect& view) { DrawPrimitives(list, view); }

void RenderBackend::DrawPrimitives(const DrawList& list, const Rect& view) {
  // Written as !(x > 0) so that a NaN view size is refused too.
  if (viewport_.w <= 0 || viewport_.h <= 0 || !(view.w > 0) || !(view.h > 0)) return;

  // World to output pixels: x right, y down from the viewport's top-left corner.
  const float sx = static_cast<float>(viewport_.w) / view.w, sy = static_cast<float>(viewport_.h) / view.h;
  const float ox = static_cast<float>(viewport_.x), oy = static_cast<float>(viewport_.y);
  // World y grows upwards and output y downwards, so distances are taken from the view's top. With
  // a view 9 high from y 0 on 1080 pixels, sy is 120 and y 2 lands 840 pixels below the viewport's
  // top.
  const float top = view.y + view.h;
  const auto& src = list.vertices();
  vertices_.resize(src.size());
  for (size_t i = 0; i < src.size(); ++i) {
    const DrawVertex& v = src[i];
    SDL_Vertex& o = vertices_[i];
    o.position = SDL_FPoint{ox + (v.position.x - view.x) * sx, oy + (top - v.position.y) * sy};
    o.tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    o.color = SDL_Color{Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)};
  }

  SDL_RenderSetClipRect(renderer_, &viewport_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  const auto& indices = list.indices();
  const int vertexCount = static_cast<int>(vertices_.size());
  const SDL_Vertex* v = vertices_.data();
  auto geometry = [&](SDL_Texture* tex, uint32_t first, uint32_t count) {
    if (count == 0) return;
    SDL_RenderGeometryRaw(renderer_, tex, &v->position.x, sizeof(SDL_Vertex), &v->color, sizeof(SDL_Vertex),
                          &v->tex_coord.x, sizeof(SDL_Vertex), vertexCount, indices.data() + first,
                          static_cast<int>(count), sizeof(uint32_t));
    ++drawCalls_;
  };
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    SDL_Texture* tex = nullptr;
    if (cmd.texture) {
      tex = Upload(*cmd.texture);
      // Without its texture the command is skipped; falling through would paint it as plain
      // coloured triangles.
      if (!tex) continue;
    }
    if (!tex) {
      geometry(nullptr, cmd.firstIndex, cmd.indexCount);
      continue;
    }
    // Axis-aligned quads are copies, which the software renderer blits instead of filling
    // triangles; the rest go as triangles, in order.
    const uint32_t end = cmd.firstIndex + cmd.indexCount;
    // run is the first index not yet drawn. Triangles waiting before a quad are flushed ahead of
    // its copy, so overlaps keep their order: with 18 indices and a quad only in the middle six,
    // the calls are 6 indices, the copy, then 6 indices.
    uint32_t run = cmd.firstIndex;
    for (uint32_t i = cmd.firstIndex; i + 6 <= end; i += 6) {
      Copy copy;
      if (!AsCopy(indices.data() + i, *cmd.texture, copy)) continue;
      geometry(tex, run, i - run);
      run = i + 6;
      DrawCopy(tex, *cmd.texture, copy);
    }
    geometry(tex, run, end - run);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

// Decides whether six indices describe an axis-aligned textured rectangle that a copy can draw;
// out is written only on success.
bool RenderBackend::AsCopy(const uint32_t* idx, const Texture& texture, Copy& out) const {
  // Two triangles over four distinct vertices...
  uint32_t corner[4];
  int n = 0;
  for (int k = 0; k < 6; ++k) {
    bool seen = false;
    for (int j = 0; j < n; ++j) seen = seen || corner[j] == idx[k];
    if (seen) continue;
    // Rejects a fifth distinct vertex and an index past the array. Indices 0,1,2,2,3,0 leave
    // corners 0,1,2,3.
    if (n == 4 || idx[k] >= vertices_.size()) return false;
    corner[n++] = idx[k];
  }
  if (n != 4) return false;
  // ...on two columns and two rows, with texture coordinates that follow the columns and rows and
  // one colour.
  // Corners computed along different paths (pieces of a strip) may differ in the last bits.
  constexpr float kSamePixel = 1e-3f, kSameTexel = 1e-6f;
  auto near = [](float x, float y, float tolerance) { return std::fabs(x - y) <= tolerance; };
  const SDL_Vertex& a = vertices_[corner[0]];
  float xs[2] = {a.position.x, a.position.x}, ys[2] = {a.position.y, a.position.y};
  for (uint32_t c : corner) {
    const SDL_FPoint p = vertices_[c].position;
    if (!near(p.x, xs[0], kSamePixel)) xs[1] = p.x;
    if (!near(p.y, ys[0], kSamePixel)) ys[1] = p.y;
  }
  if (near(xs[0], xs[1], kSamePixel) || near(ys[0], ys[1], kSamePixel)) return false;
  float us[2] = {0, 0}, vs[2] = {0, 0};
  bool haveU[2] = {false, false}, haveV[2] = {false, false};
  int cornersSeen = 0;
  for (uint32_t c : corner) {
    const SDL_Vertex& q = vertices_[c];
    if (std::memcmp(&q.color, &a.color, sizeof(SDL_Color)) != 0) return false;
    const int col = near(q.position.x, xs[0], kSamePixel) ? 0 : (near(q.position.x, xs[1], kSamePixel) ? 1 : -1);
    const int row = near(q.position.y, ys[0], kSamePixel) ? 0 : (near(q.position.y, ys[1], kSamePixel) ? 1 : -1);
    if (col < 0 || row < 0) return false;
    // One bit per corner, from bit 0 for column 0, row 0 to bit 3 for column 1, row 1. Only four
    // different corners reach 0xF, so two vertices on one corner are refused.
    cornersSeen |= 1 << (col * 2 + row);
    if (haveU[col] && !near(us[col], q.tex_coord.x, kSameTexel)) return false;
    if (haveV[row] && !near(vs[row], q.tex_coord.y, kSameTexel)) return false;
    us[col] = q.tex_coord.x;
    vs[row] = q.tex_coord.y;
    haveU[col] = haveV[row] = true;
  }
  if (cornersSeen != 0xF || us[0] == us[1] || vs[0] == vs[1]) return false;
  // Whole output pixels, so that pieces of one strip meet without a seam.
  const int left = static_cast<int>(std::lround(std::min(xs[0], xs[1])));
  // Edges are rounded, not widths: 10.4 to 20.6 becomes 10 to 21, and a neighbour that begins at
  // 20.6 begins at 21 as well.
  const int right = static_cast<int>(std::lround(std::max(xs[0], xs[1])));
  const int top = static_cast<int>(std::lround(std::min(ys[0], ys[1])));
  const int bottom = static_cast<int>(std::lround(std::max(ys[0], ys[1])));
  // Columns are numbered in the order met, so xs[0] may be the right edge; both cases are handled.
  const bool leftU = xs[0] < xs[1] ? us[0] < us[1] : us[1] < us[0];  // u grows to the right
  const bool topV = ys[0] < ys[1] ? vs[0] < vs[1] : vs[1] < vs[0];    // v grows downwards
  const float tw = static_cast<float>(texture.width()), th = static_cast<float>(texture.height());
  // The source rectangle runs from the smaller coordinate to the larger, and mirroring goes into
  // flip. u from 0.25 to 0.5 of 256 texels gives 64 to 128.
  const int su0 = static_cast<int>(std::lround(std::min(us[0], us[1]) * tw));
  const int su1 = static_cast<int>(std::lround(std::max(us[0], us[1]) * tw));
  const int sv0 = static_cast<int>(std::lround(std::min(vs[0], vs[1]) * th));
  const int sv1 = static_cast<int>(std::lround(std::max(vs[0], vs[1]) * th));
  out.dst = SDL_Rect{left, top, right - left, bottom - top};
  out.src = SDL_Rect{su0, sv0, su1 - su0, sv1 - sv0};
  out.flip = static_cast<SDL_RendererFlip>((leftU ? 0 : SDL_FLIP_HORIZONTAL) | (topV ? 0 : SDL_FLIP_VERTICAL));
  out.color = a.color;
  return true;
}

void RenderBackend::DrawCopy(SDL_Texture* tex, const Texture& texture, const Copy& c) {
  if (c.dst.w <= 0 || c.dst.h <= 0 || c.src.w <= 0 || c.src.h <= 0) return;
  if (c.src.w != c.dst.w || c.src.h != c.dst.h)
    if (SDL_Texture* stretched = Stretched(texture, c)) {
      // The cached copy is untinted, so its colour is set before each draw.
      SDL_SetTextureColorMod(stretched, c.color.r, c.color.g, c.color.b);
      SDL_SetTextureAlphaMod(stretched, c.color.a);
      SDL_RenderCopy(renderer_, stretched, nullptr, &c.dst);
      ++drawCalls_;
      return;
    }
  SDL_SetTextureColorMod(tex, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(tex, c.color.a);
  if (c.flip == SDL_FLIP_NONE) SDL_RenderCopy(renderer_, tex, &c.src, &c.dst);
  else SDL_RenderCopyEx(renderer_, tex, &c.src, &c.dst, 0, nullptr, c.flip);
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  ++drawCalls_;
}

}  // namespace nr
