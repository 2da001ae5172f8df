#include "platform/tiled/TileBoxes.h"

namespace nr {

namespace {

struct Run {
    int begin;      // first column
    int end;        // one past the last column
    std::size_t rect;
};

} // namespace

std::vector<GridRect> TileBoxes::Merge(const TileGrid& grid) {
    // Built top-down with `y` holding the top row; converted to y-up at the end.
    std::vector<GridRect> rects;
    std::vector<Run> above;
    std::vector<Run> current;
    for (int row = 0; row < grid.Height(); ++row) {
        current.clear();
        std::size_t match = 0; // runs of `above` are sorted by column, so one pass suffices
        for (int column = 0; column < grid.Width();) {
            if (!grid.Solid(column, row)) {
                ++column;
                continue;
            }
            const int begin = column;
            while (column < grid.Width() && grid.Solid(column, row)) ++column;
            while (match < above.size() && above[match].begin < begin) ++match;
            if (match < above.size() && above[match].begin == begin && above[match].end == column) {
                ++rects[above[match].rect].height;
                current.push_back({begin, column, above[match].rect});
            } else {
                rects.push_back({begin, row, column - begin, 1});
                current.push_back({begin, column, rects.size() - 1});
            }
        }
        above.swap(current);
    }
    for (GridRect& rect : rects) rect.y = grid.Height() - rect.y - rect.height;
    return rects;
}

} // namespace nr
