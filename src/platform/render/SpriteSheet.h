#pragma once
// The optional description of the frames in one image, a JSON file beside it with the same stem
// (hero.png + hero.json). Rectangles are in image pixels from the top-left corner; pivots are 0..1
// of the frame from its bottom-left corner.
//
//   {
//     "image": "hero.png",             optional: defaults to the image with the same stem
//     "pixelsPerUnit": 100,            optional, for every sprite from this image
//     "pivot": [0.5, 0.5],             optional default pivot for the frames and the whole image
//     "frames": {                      named rectangles
//       "hero_idle": {"rect": [0, 0, 64, 96], "pivot": [0.5, 0]}
//     },
//     "strips": [                      runs of equal cells, named prefix + index from 0
//       {"prefix": "hero_run_", "rect": [0, 96, 64, 96], "count": 8, "columns": 4, "spacing": 0,
//        "pivot": [0.5, 0]}
//     ]
//   }
//
// A strip's cells go right from its first rect, `columns` per row (default: all in one row), rows
// going down; `spacing` pixels between cells.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace nr {

struct SpriteFrame {
  std::string name;
  PixelRect rect;
  Vec2 pivot{0.5f, 0.5f};
};

struct SpriteSheet {
  std::filesystem::path file;   // the sheet itself
  std::filesystem::path image;  // the image it describes
  float pixelsPerUnit = 100.0f;
  Vec2 pivot{0.5f, 0.5f};
  std::vector<SpriteFrame> frames;

  // Parses a sheet file; the image path defaults to `defaultImage`. Throws ContentError naming
  // the file for malformed JSON or values.
  static SpriteSheet Read(const std::filesystem::path& file, const std::filesystem::path& defaultImage);
  // Throws ContentError when a frame reaches outside an image of the given size.
  void CheckBounds(int imageWidth, int imageHeight) const;
  const SpriteFrame* Find(const std::string& name) const;
};

}  // namespace nr
