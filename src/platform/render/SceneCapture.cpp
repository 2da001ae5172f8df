/*
 * Draws one frame of a scene into memory and can save it as a PNG. RenderSceneToPng gets its
 * picture from RenderSceneToSurface and puts the path before any message. Failure shows as null or
 * false; the text is stored only when the caller passed a string.
 */
#include "platform/render/SceneCapture.h"

#include <SDL_image.h>

#include <optional>

#include "platform/core/Scene.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderSystem.h"

namespace nr {

namespace {
void SetError(std::string* error, const std::string& message) {
  if (error) *error = message;
}
}  // namespace

SurfacePtr RenderSceneToSurface(Scene& scene, int width, int height, std::string* error) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384) {
    SetError(error, "a picture must be 1 to 16384 pixels on each side, got " + std::to_string(width) + "x" +
                        std::to_string(height));
    return nullptr;
  }
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) {
    SetError(error, std::string("cannot allocate the picture: ") + SDL_GetError());
    return nullptr;
  }
  {
    // The renderer writes into the surface without owning it. This inner scope ends the backend
    // first, then the renderer, while the surface they draw into still exists.
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    if (!renderer) {
      SetError(error, std::string("cannot create a software renderer: ") + SDL_GetError());
      return nullptr;
    }
    RenderBackend backend(renderer.get());
    // A scene built without the rendering systems is drawn by a temporary one.
    std::optional<RenderSystem> temporary;
    RenderSystem* system = scene.GetSystem<RenderSystem>();
    // The temporary system is not added to the scene and ends with this scope.
    if (!system) system = &temporary.emplace(scene);
    system->Render(backend);
    // SDL may queue draw commands, so they are carried out before the pixels are handed over.
    SDL_RenderFlush(renderer.get());
  }
  return surface;
}

bool RenderSceneToPng(Scene& scene, const std::string& path, int width, int height, std::string* error) {
  std::string problem;
  SurfacePtr surface = RenderSceneToSurface(scene, width, height, &problem);
  if (!surface) {
    SetError(error, path + ": " + problem);
    return false;
  }
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    SetError(error, path + ": cannot write the PNG: " + IMG_GetError());
    return false;
  }
  return true;
}

}  // namespace nr
