#pragma once
// Wires rendering into a runtime: the sprite loader (content/sprites), a RenderSystem in every
// scene, and optionally the output the scenes draw into each frame (a window's backend). Without an
// output, scenes draw only when captured (SceneCapture.h), so headless runs need no display.
#include <string>

namespace nr {

class Runtime;
class RenderBackend;
class SpriteLibrary;
class TypeRegistry;

struct RenderSettings {
  std::string contentDir;       // sprites are read from contentDir/sprites
  int atlasPageSize = 2048;     // pixels per side of an atlas page
  bool smooth = true;           // linear filtering of scaled sprites
  RenderBackend* output = nullptr;
  bool deferPixels = false;     // rasterise sprites at the first draw, not at load (see SpriteLibrary)
  std::string rasterCache;      // folder keeping rasterised art between runs; empty: none
  std::string bakedArt;         // read-only raster cache made at build time; empty: none
};

// Installs once per runtime; a second call only changes the output (and the raster cache, when
// it names one or baked art). The library lives as long as
// the runtime's resource cache and is also the runtime's SpriteLibrary service.
SpriteLibrary& InstallRendering(Runtime& runtime, const RenderSettings& settings);

// Makes Camera, SpriteRenderer, TileLayerRenderer, TileAnimator and ParallaxLayer known to content loading by name.
void RegisterRenderTypes(TypeRegistry& types);
}  // namespace nr
