#pragma once

#include "platform/tiled/TmxProperties.h"

#include <cstdint>
#include <string>
#include <vector>

namespace nr {

enum class TmxObjectKind { Rect, Point, Ellipse, Polygon, Polyline, Tile, Text };

struct TmxVertex {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const TmxVertex&, const TmxVertex&) = default;
};

// An object of an object layer. Coordinates are map pixels with y pointing down, as in Tiled.
// (x, y) is the top-left corner of rectangles and ellipses, and the bottom-left corner of
// tile objects; rotation (degrees, clockwise) turns the object around (x, y).
struct TmxObject {
    // Unique within the map; 0 only in files older than Tiled 0.11.
    int id = 0;
    std::string name;
    // Tiled 1.9+ `class`, or the older `type` attribute.
    std::string cls;
    double x = 0.0;
    double y = 0.0;
    double width = 0.0;
    double height = 0.0;
    double rotation = 0.0;
    bool visible = true;
    // Tile objects: the tile's gid with its flip flags (see TileGid); 0 otherwise.
    std::uint32_t gid = 0;
    TmxObjectKind kind = TmxObjectKind::Rect;
    // Polygon and polyline vertices, relative to (x, y).
    std::vector<TmxVertex> points;
    // Text objects: the text.
    std::string text;
    TmxProperties properties;
};

} // namespace nr
