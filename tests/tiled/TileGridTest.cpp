/*
 * Checks how a solid grid is built from a map's tile layer, with and without a predicate, and
 * which sizes the grid refuses.
 */
#include "platform/tiled/TileGid.h"
#include "platform/tiled/TileGrid.h"
#include "platform/tiled/TmxMap.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nr {
namespace {

const std::filesystem::path kDataDir = std::filesystem::path(NR_TEST_DATA_DIR) / "tiled";

TEST(TileGridTest, BuildsFromALayerWithACallerPredicate) {
    const TmxMap map = TmxMap::Load(kDataDir / "basic.tmx");
    const TmxTileLayer* ground = map.FindTileLayer("Ground");
    ASSERT_NE(ground, nullptr);
    // The expectations inside the predicate run on each gid it is given, so empty cells must be
    // skipped and flip flags stripped before the call. A gid with no tile entry counts as not
    // solid.
    const TileGrid grid = TileGrid::FromLayer(*ground, [&](std::uint32_t gid) {
        EXPECT_NE(gid, 0u);
        EXPECT_EQ(TileGid::Flags(gid), 0u) << "predicate must see gids without flip flags";
        const TmxTile* tile = map.FindTile(gid);
        return tile && tile->properties.GetBool("solid");
    });
    ASSERT_EQ(grid.Width(), 8);
    ASSERT_EQ(grid.Height(), 5);
    EXPECT_EQ(grid.SolidCount(), 14u);
    EXPECT_TRUE(grid.Solid(5, 1));  // crate from the external tileset
    EXPECT_TRUE(grid.Solid(4, 2));  // flipped ground tile
    EXPECT_FALSE(grid.Solid(2, 3)); // empty
    // Cells outside the grid read as empty; row 5 is just past the last row, 4.
    EXPECT_FALSE(grid.Solid(-1, 0));
    EXPECT_FALSE(grid.Solid(0, 5));

    // Decor holds a tile without the "solid" property; the plain overload takes every tile.
    const TmxTileLayer* decor = map.FindTileLayer("Decor");
    ASSERT_NE(decor, nullptr);
    EXPECT_EQ(TileGrid::FromLayer(*decor).SolidCount(), 3u);
}

TEST(TileGridTest, RejectsImpossibleSizes) {
    EXPECT_THROW(TileGrid(-1, 3), std::invalid_argument);
    // Each side fits in an int, but their product of 2^60 cells does not.
    EXPECT_THROW(TileGrid(1 << 30, 1 << 30), std::invalid_argument);
}

} // namespace
} // namespace nr
