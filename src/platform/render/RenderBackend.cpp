#include "platform/render/RenderBackend.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Texture.h"

namespace nr {

namespace {
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(std::isnan(v) ? 0.0f : v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

RenderBackend::RenderBackend(SDL_Renderer* renderer) : renderer_(renderer) {}

RenderBackend::~RenderBackend() {
  for (Uploaded& u : textures_)
    if (u.texture) SDL_DestroyTexture(u.texture);
}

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
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) w = h = 0;
  viewport_ = Letterbox(w, h);
}

bool RenderBackend::TakeError(std::string& out) {
  if (error_.empty()) return false;
  out = std::move(error_);
  error_.clear();
  return true;
}

SDL_Texture* RenderBackend::Upload(const Texture& t) {
  if (t.id() >= textures_.size()) textures_.resize(t.id() + 1);
  Uploaded& u = textures_[t.id()];
  if (u.failed) return nullptr;
  if (u.texture && u.version == t.version()) return u.texture;
  if (!u.texture) {
    u.texture = SDL_CreateTexture(renderer_, Texture::kPixelFormat, SDL_TEXTUREACCESS_STATIC, t.width(), t.height());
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

void RenderBackend::DrawOverlay(const DrawList& list, const Rect& view) { DrawPrimitives(list, view); }

void RenderBackend::DrawPrimitives(const DrawList& list, const Rect& view) {
  if (viewport_.w <= 0 || viewport_.h <= 0 || !(view.w > 0) || !(view.h > 0)) return;

  // World to output pixels: x right, y down from the viewport's top-left corner.
  const float sx = static_cast<float>(viewport_.w) / view.w, sy = static_cast<float>(viewport_.h) / view.h;
  const float ox = static_cast<float>(viewport_.x), oy = static_cast<float>(viewport_.y);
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
  for (const DrawCommand& cmd : list.commands()) {
    if (cmd.indexCount == 0) continue;
    SDL_Texture* tex = nullptr;
    if (cmd.texture) {
      tex = Upload(*cmd.texture);
      if (!tex) continue;
    }
    const SDL_Vertex* v = vertices_.data();
    SDL_RenderGeometryRaw(renderer_, tex, &v->position.x, sizeof(SDL_Vertex), &v->color, sizeof(SDL_Vertex),
                          &v->tex_coord.x, sizeof(SDL_Vertex), vertexCount, indices.data() + cmd.firstIndex,
                          static_cast<int>(cmd.indexCount), sizeof(uint32_t));
    ++drawCalls_;
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
}

}  // namespace nr
