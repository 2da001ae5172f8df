#include "TileGridTestUtil.h"

#include "platform/tiled/TileOutline.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace nr {
namespace {

struct OutlineCase {
    const char* name;
    std::vector<std::string> rows;
    int counterClockwise; // loops around solid regions
    int clockwise;        // loops around holes
    std::size_t vertices; // over all loops
};

void PrintTo(const OutlineCase& c, std::ostream* os) { *os << c.name; }

// Solid test in the outline's y-up coordinates; cell (x, y) has its lower-left corner at (x, y).
bool SolidUp(const TileGrid& grid, int x, int y) { return grid.Solid(x, grid.Height() - 1 - y); }

std::size_t ExposedSides(const TileGrid& grid) {
    std::size_t sides = 0;
    for (int row = 0; row < grid.Height(); ++row) {
        for (int column = 0; column < grid.Width(); ++column) {
            if (!grid.Solid(column, row)) continue;
            sides += !grid.Solid(column - 1, row) + !grid.Solid(column + 1, row) + !grid.Solid(column, row - 1) +
                     !grid.Solid(column, row + 1);
        }
    }
    return sides;
}

class TileOutlineTest : public ::testing::TestWithParam<OutlineCase> {};

TEST_P(TileOutlineTest, TracesSimpleLoopsWithSolidOnTheLeft) {
    const OutlineCase& c = GetParam();
    const TileGrid grid = GridFromRows(c.rows);
    const std::vector<TileLoop> loops = TileOutline::Trace(grid);

    int ccw = 0;
    int cw = 0;
    long long area = 0;
    std::size_t vertices = 0;
    std::set<std::tuple<int, int, int, int>> unitEdges; // start x, y, direction x, y
    for (const TileLoop& loop : loops) {
        ASSERT_GE(loop.size(), 4u);
        const long long signedArea = TileOutline::SignedArea(loop);
        (signedArea > 0 ? ccw : cw) += 1;
        area += signedArea;
        vertices += loop.size();
        std::set<std::pair<int, int>> seen;
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const GridPoint a = loop[i];
            const GridPoint b = loop[(i + 1) % loop.size()];
            const GridPoint prev = loop[(i + loop.size() - 1) % loop.size()];
            EXPECT_TRUE(seen.insert({a.x, a.y}).second) << "vertex visited twice: " << a.x << "," << a.y;
            ASSERT_TRUE((a.x == b.x) != (a.y == b.y)) << "edge not axis-aligned or empty";
            EXPECT_FALSE((prev.x == a.x && a.x == b.x) || (prev.y == a.y && a.y == b.y))
                << "collinear vertex " << a.x << "," << a.y;
            // Walk the edge in unit steps: solid on the left, empty on the right.
            const int dx = (b.x > a.x) - (b.x < a.x);
            const int dy = (b.y > a.y) - (b.y < a.y);
            for (GridPoint p = a; !(p == b); p = {p.x + dx, p.y + dy}) {
                const int leftX = p.x + (dx < 0 || dy > 0 ? -1 : 0);
                const int leftY = p.y + (dx < 0 || dy < 0 ? -1 : 0);
                const int rightX = p.x + (dx < 0 || dy < 0 ? -1 : 0);
                const int rightY = p.y + (dx > 0 || dy < 0 ? -1 : 0);
                EXPECT_TRUE(SolidUp(grid, leftX, leftY)) << "no solid left of " << p.x << "," << p.y;
                EXPECT_FALSE(SolidUp(grid, rightX, rightY)) << "solid right of " << p.x << "," << p.y;
                EXPECT_TRUE(unitEdges.insert({p.x, p.y, dx, dy}).second) << "edge traced twice";
            }
        }
    }
    // Every exposed cell side is on exactly one loop, and the loops enclose exactly the solid cells.
    EXPECT_EQ(unitEdges.size(), ExposedSides(grid));
    EXPECT_EQ(area, static_cast<long long>(grid.SolidCount()));
    EXPECT_EQ(ccw, c.counterClockwise);
    EXPECT_EQ(cw, c.clockwise);
    EXPECT_EQ(vertices, c.vertices);
}

INSTANTIATE_TEST_SUITE_P(
    Grids, TileOutlineTest,
    ::testing::Values(
        OutlineCase{"Empty", {"..", ".."}, 0, 0, 0},
        OutlineCase{"SingleTile", {"#"}, 1, 0, 4},
        OutlineCase{"FullGrid", {"###", "###"}, 1, 0, 4},
        OutlineCase{"FloorRow", {"......", "######"}, 1, 0, 4},
        OutlineCase{"LShape", {"#..", "#..", "###"}, 1, 0, 6},
        OutlineCase{"RingWithHole", {"####", "#..#", "####"}, 1, 1, 8},
        OutlineCase{"TwoIslands", {"##..", "....", "..##"}, 2, 0, 8},
        OutlineCase{"DiagonalPinch", {"#.", ".#"}, 2, 0, 8},
        OutlineCase{"Checkerboard", {"#.#", ".#.", "#.#"}, 5, 0, 20},
        // The hole reaches the outside through one corner: outer loop and hole share that vertex.
        OutlineCase{"HolePinchedToOutside", {"##.", "#.#", "###"}, 1, 1, 10},
        // Two holes touching at a corner stay two holes.
        OutlineCase{"HolesPinchedTogether", {"####", "#.##", "##.#", "####"}, 1, 2, 12}),
    [](const ::testing::TestParamInfo<OutlineCase>& info) { return std::string(info.param.name); });

TEST(TileOutlineSingleTest, UsesYUpTileCoordinatesCounterClockwise) {
    // One tile in the top-left corner of a 3x2 grid covers x 0..1, y 1..2.
    const std::vector<TileLoop> loops = TileOutline::Trace(GridFromRows({"#..", "..."}));
    ASSERT_EQ(loops.size(), 1u);
    const TileLoop& loop = loops[0];
    ASSERT_EQ(loop.size(), 4u);
    const std::set<std::pair<int, int>> corners(
        {{loop[0].x, loop[0].y}, {loop[1].x, loop[1].y}, {loop[2].x, loop[2].y}, {loop[3].x, loop[3].y}});
    EXPECT_EQ(corners, (std::set<std::pair<int, int>>{{0, 1}, {1, 1}, {1, 2}, {0, 2}}));
    EXPECT_EQ(TileOutline::SignedArea(loop), 1);
}

} // namespace
} // namespace nr
