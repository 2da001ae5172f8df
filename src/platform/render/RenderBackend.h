#pragma once
// Draws frames through an SDL renderer (a window's, or a software renderer writing into a surface).
// The camera's 16:9 view fills the largest centred 16:9 rectangle of the output; the rest is black.
// Textures are uploaded on first use and again when their pixels change. A textured quad that is an
// axis-aligned rectangle on screen (most sprites, mirrored or not, and the parallax strips) is one
// SDL copy, which the software renderer blits; everything else goes in runs of SDL_RenderGeometry
// triangles, in the list's order. Buffers are kept between frames.
//
// SDL's software renderer stretches a scaled copy anew on every draw, through scratch surfaces it
// makes and frees each time (every tile of a level is scaled). With that renderer the backend
// keeps each stretched rectangle it draws whole (inside the clip) as a texture of its own, made
// the same way, and draws it unscaled: the same pixels for a blit. Kept per texture version and
// output size, within a memory budget; a resized output makes them again.
//
// With that renderer the backend can also lend its copies of lendable textures' pixels to the
// textures (SetLending, see Texture), so that the art is held once; it gives them back when it goes.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/DrawList.h"
#include "platform/render/Texture.h"

namespace nr {


class RenderBackend : private PixelLender {
 public:
  explicit RenderBackend(SDL_Renderer* renderer);  // not owned; must outlive the backend
  ~RenderBackend();
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  // Clears the output to black, fills the letterboxed viewport with `background` and draws the
  // list, mapping the world rectangle `view` onto the viewport.
  void DrawFrame(const DrawList& list, const Rect& view, Color background);
  // Only clears the output to black (a scene without a camera).
  void DrawEmpty();
  // Draws `list` over the frame begun by DrawFrame or DrawEmpty, without clearing, mapping the
  // rectangle `view` (screen-space canvas pixels) onto the same letterboxed viewport.
  void DrawOverlay(const DrawList& list, const Rect& view);

  // The viewport of the last frame in output pixels.
  const SDL_Rect& viewport() const { return viewport_; }
  // The largest centred 16:9 rectangle in an output of the given size.
  static SDL_Rect Letterbox(int outputWidth, int outputHeight);

  // Lends this renderer's copies of lendable textures' pixels to them (software renderer only).
  void SetLending(bool lend) { lending_ = lend; }
  bool lends() const { return lending_ && canLend_; }

  int drawCallsLastFrame() const { return drawCalls_; }
  SDL_Renderer* renderer() const { return renderer_; }
  // Problems since the last call (a texture the renderer refused...), each reported once.
  bool TakeError(std::string& out);

 private:
  struct Uploaded {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
    bool failed = false;
    Texture* lent = nullptr;  // the texture working on this one's pixels
  };
  struct Copy {
    SDL_Rect src, dst;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{255, 255, 255, 255};
  };
  SDL_Texture* Upload(const Texture& t);
  void Lend(Texture& t, Uploaded& u);
  void Forget(const Texture& t) override;
  // Whether the two triangles at `indices` are an axis-aligned rectangle drawable as one copy.
  bool AsCopy(const uint32_t* indices, const Texture& texture, Copy& out) const;
  void DrawCopy(SDL_Texture* tex, const Texture& texture, const Copy& copy);
  // The pre-stretched texture for `copy` (software renderer only), or null to let SDL stretch it.
  SDL_Texture* Stretched(const Texture& texture, const Copy& copy);
  void DropStretched();
  void UpdateViewport();
  void DrawPrimitives(const DrawList& list, const Rect& view);

  struct StretchKey {
    uint32_t texture;
    int x, y, w, h, dw, dh;
    bool operator==(const StretchKey&) const = default;
  };
  struct StretchHash {
    size_t operator()(const StretchKey& k) const;
  };
  struct StretchedCopy {
    SDL_Texture* texture = nullptr;
    uint32_t version = 0;
  };

  SDL_Renderer* renderer_;
  bool software_ = false;
  bool canLend_ = false;  // software, and drawing the texture format as it is
  bool lending_ = false;
  std::unordered_map<StretchKey, StretchedCopy, StretchHash> stretched_;
  size_t stretchedBytes_ = 0;
  SDL_Point stretchedFor_{0, 0};  // the output size they were made for
  std::vector<Uploaded> textures_;  // by Texture::id
  std::vector<SDL_Vertex> vertices_;
  SDL_Rect viewport_{0, 0, 0, 0};
  int drawCalls_ = 0;
  std::string error_;
};

}  // namespace nr
