// The same map saved in every form Tiled writes (tests/data/tiled/forms, made by make_forms.py)
// loads to the same tiles; the tileset's collision shapes and animations, templates and the
// attributes groups pass on to their layers are read.
#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxMap.h"

#include <gtest/gtest.h>

#include "TiledForms.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>  // getpid: a temporary folder of this run only

namespace nr {
namespace {

const std::filesystem::path kForms = std::filesystem::path(NR_TEST_DATA_DIR) / "tiled" / "forms";

// Throws instead of returning null, so a missing layer fails the test with a message. The
// reference points into the map, which must outlive it.
const TmxTileLayer& Ground(const TmxMap& map) {
    const TmxTileLayer* layer = map.FindTileLayer("Ground");
    if (!layer) throw std::runtime_error("no Ground layer");
    return *layer;
}

class TmxFormTest : public ::testing::TestWithParam<const char*> {};

// blocks_csv.tmx is the yardstick and so is not in the list of forms; each form is compared with
// it cell by cell.
TEST_P(TmxFormTest, LoadsTheSameTilesAsTheCsvForm) {
    const TmxMap csv = TmxMap::Load(kForms / "blocks_csv.tmx");
    const TmxMap map = TmxMap::Load(kForms / GetParam());
    // The size is the same for infinite maps too: it has to come from the area their chunks cover,
    // here 6 by 4 tiles.
    EXPECT_EQ(map.width, 6);
    EXPECT_EQ(map.height, 4);
    EXPECT_EQ(Ground(map).width, 6);
    EXPECT_EQ(Ground(map).height, 4);
    // Compares the raw gids in order, flip flags included.
    EXPECT_EQ(Ground(map).gids, Ground(csv).gids);
    // Pins the flag itself. The comparison above would also hold if both forms had lost it.
    EXPECT_TRUE(TileGid::FlippedHorizontally(Ground(map).At(2, 3))) << "flip flags survive every encoding";
    if (map.infinite) {
        // The chunks put the tiles three columns left of tile (0, 0); the map starts there.
        EXPECT_EQ(map.originX, -3);
        EXPECT_EQ(map.originY, 0);
    } else {
        EXPECT_EQ(map.originX, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, TmxFormTest,
                         test::TiledForms(), test::TiledFormName);

TEST(TmxTilesetFeaturesTest, ReadsCollisionShapesAndAnimationsFromTheExternalTileset) {
    const TmxMap map = TmxMap::Load(kForms / "blocks_csv.tmx");
    ASSERT_EQ(map.tilesets.size(), 1u);
    const TmxTileset& blocks = map.tilesets[0];
    // Resolved relative to the .tsx, not to the map.
    EXPECT_EQ(blocks.image.source, (kForms / "tiles" / "blocks.png").lexically_normal());

    // The shape covers y 50 to 100, and y grows downward in Tiled, so it is the lower part of the
    // tile.
    const TmxTile* half = map.FindTile(2);
    ASSERT_TRUE(half);
    ASSERT_EQ(half->shapes.size(), 1u);
    EXPECT_EQ(half->shapes[0].kind, TmxObjectKind::Rect);
    EXPECT_DOUBLE_EQ(half->shapes[0].y, 50);
    EXPECT_DOUBLE_EQ(half->shapes[0].height, 50);

    const TmxTile* slope = map.FindTile(3);
    ASSERT_TRUE(slope);
    ASSERT_EQ(slope->shapes.size(), 1u);
    EXPECT_EQ(slope->shapes[0].kind, TmxObjectKind::Polygon);
    EXPECT_EQ(slope->shapes[0].points.size(), 3u);

    const TmxTile* animated = map.FindTile(4);
    ASSERT_TRUE(animated);
    // Each frame is a tile id and a duration in milliseconds, in playing order. The ids count from
    // 0 within the tileset; they are not gids, where 0 means no tile.
    EXPECT_EQ(animated->animation, (std::vector<TmxFrame>{{3, 200}, {0, 300}}));
}

TEST(TmxTemplateTest, InstancesTakeTheTemplateAndOverrideWhatTheySet) {
    // Object 2 shows the template's own values, while object 3 sets its own name and property on
    // top of the same template.
    const TmxMap map = TmxMap::Load(kForms / "play.tmx");
    const TmxObject* plain = map.FindObject(2);
    const TmxObject* changed = map.FindObject(3);
    ASSERT_TRUE(plain && changed);
    EXPECT_EQ(plain->cls, "FinishGate");
    EXPECT_EQ(plain->name, "Gate");
    EXPECT_EQ(plain->kind, TmxObjectKind::Point);
    EXPECT_DOUBLE_EQ(plain->x, 900);
    EXPECT_EQ(plain->properties.GetInt("CongChao.kieu"), 1);
    EXPECT_EQ(changed->name, "Shifted");
    EXPECT_EQ(changed->properties.GetInt("CongChao.kieu"), 2);
    EXPECT_EQ(changed->properties.Size(), 1u) << "an overridden property replaces the template's";
}

TEST(TmxTemplateTest, TileTemplatesAreRenumberedIntoTheMapsTileset) {
    const std::string tx = R"(<template><tileset firstgid="1" source="tiles/blocks.tsx"/>)"
                           R"(<object name="Block" gid="3" width="100" height="100"/></template>)";
    // The process id keeps test runs going on at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nr_tmx_template_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "tiles");
    // The template and the map both name tiles/blocks.tsx relative to their own folder, so it has
    // to exist beside them. Overwriting keeps a leftover folder from making the copy throw.
    std::filesystem::copy_file(kForms / "tiles" / "blocks.tsx", dir / "tiles" / "blocks.tsx",
                               std::filesystem::copy_options::overwrite_existing);
    {
        // The unnamed stream is closed at the end of this statement, so the template is complete
        // on disk before the map is parsed.
        std::ofstream(dir / "block.tx") << tx;
    }
    // The tileset "other" takes gids 1 to 10 and pushes the blocks to 11. Without it both files
    // would start the blocks at 1, and the test would pass even if nothing was renumbered.
    const std::string map = R"(<map orientation="orthogonal" width="2" height="2" tilewidth="100" tileheight="100">)"
                            R"(<tileset firstgid="1" name="other" tilewidth="100" tileheight="100" tilecount="10"/>)"
                            R"(<tileset firstgid="11" source="tiles/blocks.tsx"/>)"
                            R"(<objectgroup name="O"><object id="1" template="block.tx" x="0" y="100"/></objectgroup></map>)";
    // map.tmx is never written; its path only supplies the folder against which the tileset and
    // the template are found.
    const TmxMap loaded = TmxMap::Parse(map, dir / "map.tmx");
    const TmxObject* block = loaded.FindObject(1);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->kind, TmxObjectKind::Tile);
    EXPECT_EQ(block->gid, 13u) << "template gid 3 of firstgid 1 is gid 13 where the map starts the tileset at 11";
    std::filesystem::remove_all(dir);
}

TEST(TmxLayerAttributesTest, GroupsPassOnTintOpacityAndParallax) {
    const TmxMap map = TmxMap::Load(kForms / "play.tmx");
    const TmxTileLayer& ground = Ground(map);
    // Tiled writes colours with alpha first, so #ffc0c0ff means alpha ff, red c0, green c0 and
    // blue ff. TmxColor holds red, green, blue, alpha.
    EXPECT_EQ(ground.tint, (TmxColor{0xc0, 0xc0, 0xff, 0xff}));
    EXPECT_DOUBLE_EQ(ground.opacity, 0.5);
    EXPECT_DOUBLE_EQ(map.FindTileLayer("Far")->parallaxX, 0.5);
    EXPECT_DOUBLE_EQ(map.FindTileLayer("Far")->parallaxY, 1.0);
}

} // namespace
} // namespace nr
