#pragma once
// How large an image the game accepts: the decoders and the rasteriser are handed nothing larger,
// so that a damaged or hostile file cannot overflow their size arithmetic or take gigabytes.
// The largest art (the parallax backgrounds) is 2560 pixels wide.
#include <cstdint>
#include <string>
#include <string_view>

namespace nr {

constexpr int kMaxImageSide = 8192;                          // pixels per side
constexpr std::int64_t kMaxImagePixels = std::int64_t{8192} * 4096;  // 128 MB of RGBA
constexpr int kMaxAtlasPageSide = 8192;                      // pixels per side of an atlas page

// Empty when an image of `width` by `height` pixels is acceptable, else the problem in one line.
std::string ImageSizeProblem(double width, double height);

// The size in pixels an SVG document asks to be drawn at: the root element's width and height
// (with their units), or its viewBox where they are missing. False when the text names no size
// this reader understands (the decoder then decides).
bool ReadSvgSize(std::string_view text, double& width, double& height);

}  // namespace nr
