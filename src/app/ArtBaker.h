#pragma once
// Baking the art: every scene of the build list is loaded without a window and its art rasterised
// into a raster cache folder, the art shipped with the game (see RasterCache), so that a window's
// first start reads its pixels instead of drawing every SVG.
#include <string>

namespace nr::app {

// Bakes the art of `contentDir`'s scenes into `folder`; the exit status (0, or 1 after a one-line
// error when the folder cannot be written or some art cannot be rasterised).
int BakeArt(const std::string& contentDir, const std::string& folder);

}  // namespace nr::app
