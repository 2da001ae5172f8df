#pragma once
// Headless pictures of a scene: drawn by SDL's software renderer into a surface, so that no display
// and no video subsystem are needed. The output is letterboxed to 16:9 like the window.
#include <string>

#include "platform/render/SdlHandles.h"

namespace nr {

class Scene;

// The scene as its main camera sees it, or null with `error` set.
SurfacePtr RenderSceneToSurface(Scene& scene, int width, int height, std::string* error = nullptr);
// Writes that picture as a PNG; false with a one-line `error` naming the file when it fails.
bool RenderSceneToPng(Scene& scene, const std::string& path, int width = 1280, int height = 720,
                      std::string* error = nullptr);

}  // namespace nr
