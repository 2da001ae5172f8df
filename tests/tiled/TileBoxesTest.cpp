/*
 * Checks that the solid cells of a tile grid are merged into the expected number of rectangles,
 * with no gap, overlap or spill into empty cells. Drawn rows become a grid, the merge turns it
 * into rectangles, and these are painted back onto a counter per cell that must agree with the
 * grid. A separate test fixes the exact rectangles for one shape.
 */
#include "TileGridTestUtil.h"

#include "platform/tiled/TileBoxes.h"

#include <gtest/gtest.h>

namespace nr {
namespace {

struct BoxesCase {
    const char* name;
    std::vector<std::string> rows;
    std::size_t rects;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw
// bytes.
void PrintTo(const BoxesCase& c, std::ostream* os) { *os << c.name; }

class TileBoxesTest : public ::testing::TestWithParam<BoxesCase> {};

TEST_P(TileBoxesTest, CoversEachSolidCellExactlyOnce) {
    const BoxesCase& c = GetParam();
    const TileGrid grid = GridFromRows(c.rows);
    const std::vector<GridRect> rects = TileBoxes::Merge(grid);
    EXPECT_EQ(rects.size(), c.rects);

    std::vector<int> cover(static_cast<std::size_t>(grid.Width() * grid.Height()), 0);
    for (const GridRect& r : rects) {
        ASSERT_GT(r.width, 0);
        ASSERT_GT(r.height, 0);
        // This must stop the test before the counting below, where a box outside the grid would
        // index past the vector.
        ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= grid.Width() && r.y + r.height <= grid.Height());
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                // In a grid 3 high, y = 0 is row 2, the row drawn last.
                const int row = grid.Height() - 1 - y; // rects are y-up
                ++cover[static_cast<std::size_t>(row * grid.Width() + x)];
            }
        }
    }
    for (int row = 0; row < grid.Height(); ++row) {
        for (int column = 0; column < grid.Width(); ++column) {
            EXPECT_EQ(cover[static_cast<std::size_t>(row * grid.Width() + column)], grid.Solid(column, row) ? 1 : 0)
                << "cell " << column << "," << row;
        }
    }
}

// Ring needs 4 boxes: the full top and bottom rows and one cell on either side of the hole.
INSTANTIATE_TEST_SUITE_P(
    Grids, TileBoxesTest,
    ::testing::Values(BoxesCase{"Empty", {"...", "..."}, 0}, BoxesCase{"SingleTile", {"#"}, 1},
                      BoxesCase{"FullGrid", {"###", "###", "###"}, 1}, BoxesCase{"FloorRow", {"....", "####"}, 1},
                      BoxesCase{"LShape", {"#..", "#..", "###"}, 2}, BoxesCase{"Ring", {"###", "#.#", "###"}, 4},
                      BoxesCase{"DiagonalPinch", {"#.", ".#"}, 2},
                      // A run continues the box above only when it spans the same columns.
                      BoxesCase{"Staircase", {"##..", "###.", "###."}, 2}),
    [](const ::testing::TestParamInfo<BoxesCase>& info) { return std::string(info.param.name); });

TEST(TileBoxesSingleTest, ReportsBoxesInYUpTileUnits) {
    const std::vector<GridRect> rects = TileBoxes::Merge(GridFromRows({"#..", "#..", "###"}));
    // The upright is at x 0, y 1, one wide and two high; the floor is three wide at y 0. Comparing
    // vectors fixes their order too.
    EXPECT_EQ(rects, (std::vector<GridRect>{{0, 1, 1, 2}, {0, 0, 3, 1}}));
}

} // namespace
} // namespace nr
