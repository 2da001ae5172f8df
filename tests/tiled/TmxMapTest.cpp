/*
 * Loads basic.tmx, a map with known content, and checks what TmxMap makes of it: header, tilesets,
 * lookup by gid, layers, tile data, objects and image layer. The fixture shares one read-only map
 * between its tests, so they can run in any order. The last test parses a small inline map
 * instead, to look at nested class properties.
 */
#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxMap.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace nr {
namespace {

const std::filesystem::path kMapDataDir = std::filesystem::path(NR_TEST_DATA_DIR) / "tiled";

class TmxMapTest : public ::testing::Test {
protected:
    // Loaded once for the suite; a load failure fails every test with its message.
    static const TmxMap& Map() {
        // If Load throws, the static stays uninitialised and the next call tries again. That is
        // how each test gets the message, not just the first one.
        static const TmxMap map = TmxMap::Load(kMapDataDir / "basic.tmx");
        return map;
    }

    // Throws on an unknown id, so a test fails with that id in the message instead of reading
    // through a null pointer.
    static const TmxObject& Object(int id) {
        const TmxObject* object = Map().FindObject(id);
        if (!object) throw std::runtime_error("no object " + std::to_string(id));
        return *object;
    }
};

TEST_F(TmxMapTest, ReadsMapHeaderAndProperties) {
    EXPECT_EQ(Map().width, 8);
    EXPECT_EQ(Map().height, 5);
    EXPECT_EQ(Map().tileWidth, 16);
    EXPECT_EQ(Map().tileHeight, 16);
    EXPECT_EQ(Map().properties.GetInt("chapter"), 1);
    EXPECT_EQ(Map().properties.GetString("music"), "bamboo");
    EXPECT_EQ(Map().properties.Find("music")->type, TmxPropertyType::String);
}

TEST_F(TmxMapTest, ReadsEmbeddedAndExternalTilesets) {
    ASSERT_EQ(Map().tilesets.size(), 2u);
    const TmxTileset& terrain = Map().tilesets[0];
    EXPECT_EQ(terrain.firstGid, 1u);
    EXPECT_EQ(terrain.name, "terrain");
    // An empty source marks a tileset written inside the map itself; an external one carries the
    // path of its .tsx.
    EXPECT_TRUE(terrain.source.empty());
    EXPECT_EQ(terrain.tileCount, 8);
    EXPECT_EQ(terrain.columns, 4);
    EXPECT_EQ(terrain.spacing, 1);
    EXPECT_EQ(terrain.margin, 2);
    EXPECT_EQ(terrain.image.source, (kMapDataDir / "images/terrain.png").lexically_normal());
    // The size agrees with the spacing and margin for 16-pixel tiles: four columns take 4 * 16 + 3
    // * 1 + 2 * 2 = 71, and two rows take 2 * 16 + 1 + 2 * 2 = 37.
    EXPECT_EQ(terrain.image.width, 71);
    EXPECT_EQ(terrain.image.height, 37);
    // Tiles come sorted by id whatever their order in the file; `type` is read as the class.
    ASSERT_EQ(terrain.tiles.size(), 2u);
    EXPECT_EQ(terrain.tiles[0].cls, "Spikes");
    EXPECT_EQ(terrain.tiles[1].cls, "Ground");
    EXPECT_TRUE(terrain.tiles[1].properties.GetBool("solid"));

    const TmxTileset& props = Map().tilesets[1];
    // The eight terrain tiles use gids 1 to 8, so 9 is the first free one. With four tiles this
    // tileset ends at 12.
    EXPECT_EQ(props.firstGid, 9u);
    EXPECT_EQ(props.name, "props");
    EXPECT_EQ(props.source, (kMapDataDir / "tilesets/props.tsx").lexically_normal());
    // Resolved against the .tsx file's folder, not the map's.
    EXPECT_EQ(props.image.source, (kMapDataDir / "images/props.png").lexically_normal());
    EXPECT_EQ(props.tileCount, 4);
}

TEST_F(TmxMapTest, LooksUpTilesByGidIgnoringFlipFlags) {
    // Checks the edges of the ranges: 0 is the empty cell, 8 the last terrain tile, 9 the first of
    // props, and 13 lies one past the end.
    EXPECT_EQ(Map().FindTileset(0), nullptr);
    EXPECT_EQ(Map().FindTileset(8)->name, "terrain");
    EXPECT_EQ(Map().FindTileset(9)->name, "props");
    EXPECT_EQ(Map().FindTileset(13), nullptr);
    // The flag sits in the high bits of the gid. Without masking it off, the number would be far
    // beyond both tilesets and nothing would be found.
    EXPECT_EQ(Map().FindTile(TileGid::kFlipHorizontal | 3)->cls, "Ground");
    EXPECT_EQ(Map().FindTile(10), nullptr); // in the tileset, but without extra data
    const TmxTile* crate = Map().FindTile(9);
    ASSERT_NE(crate, nullptr);
    EXPECT_DOUBLE_EQ(crate->properties.GetFloat("weight"), 1.5);
}

TEST_F(TmxMapTest, KeepsLayersInDocumentOrderAndFlattensGroups) {
    // Four entries, none of them for a group: groups leave only their effect on the layers inside
    // them.
    ASSERT_EQ(Map().layers.size(), 4u);
    EXPECT_EQ(LayerInfo(Map().layers[0]).name, "Ground");
    EXPECT_EQ(LayerInfo(Map().layers[1]).name, "Decor");
    EXPECT_EQ(LayerInfo(Map().layers[2]).name, "Actors");
    EXPECT_EQ(LayerInfo(Map().layers[3]).name, "Sky");

    // A layer entry is a variant, so the tile layer has to be taken out by type; get_if gives null
    // when the entry is another kind.
    const TmxTileLayer* ground = std::get_if<TmxTileLayer>(&Map().layers[0]);
    ASSERT_NE(ground, nullptr);
    // Offsets add up, opacity and parallax multiply with the enclosing group's.
    EXPECT_DOUBLE_EQ(ground->offsetX, 5.0);
    EXPECT_DOUBLE_EQ(ground->offsetY, -1.0);
    // EXPECT_DOUBLE_EQ allows a few rounding steps, which a product of decimal fractions needs, as
    // 0.4 has no exact binary form.
    EXPECT_DOUBLE_EQ(ground->opacity, 0.4);
    EXPECT_DOUBLE_EQ(ground->parallaxX, 0.5);
    EXPECT_DOUBLE_EQ(ground->parallaxY, 1.0);
    EXPECT_TRUE(ground->visible);
    EXPECT_TRUE(ground->properties.GetBool("collision"));
}

TEST_F(TmxMapTest, DecodesCsvAndBase64TileData) {
    const TmxTileLayer* ground = Map().FindTileLayer("Ground");
    ASSERT_NE(ground, nullptr);
    // 8 columns times 5 rows.
    ASSERT_EQ(ground->gids.size(), 40u);
    // At takes the column first and then the row, both from zero, so (7, 4) is the last cell.
    EXPECT_EQ(ground->At(5, 1), 9u);
    // At returns the raw gid with its flip flags. Mask it with TileGid::Id before comparing it
    // with a plain tile number.
    EXPECT_EQ(ground->At(4, 2), TileGid::kFlipHorizontal | 3u);
    EXPECT_EQ(TileGid::Id(ground->At(4, 2)), 3u);
    EXPECT_TRUE(TileGid::FlippedHorizontally(ground->At(4, 2)));
    EXPECT_FALSE(TileGid::FlippedVertically(ground->At(4, 2)));
    EXPECT_EQ(ground->At(7, 4), 3u);
    // A bare y * 8 + x would turn (8, 0) into cell 8, the start of the next row, so the column
    // needs its own range check and not just the index.
    EXPECT_EQ(ground->At(8, 0), 0u);  // outside
    EXPECT_EQ(ground->At(0, -1), 0u); // outside

    const TmxTileLayer* decor = Map().FindTileLayer("Decor");
    ASSERT_NE(decor, nullptr);
    // A hidden layer is still decoded in full; visibility is only recorded.
    EXPECT_FALSE(decor->visible);
    ASSERT_EQ(decor->gids.size(), 40u);
    EXPECT_EQ(decor->At(3, 0), 10u);
    EXPECT_EQ(decor->At(0, 4), 1u);
    EXPECT_EQ(decor->At(7, 4), TileGid::kFlipVertical | 2u);
    EXPECT_EQ(decor->At(1, 1), 0u);
}

TEST_F(TmxMapTest, ReadsRectObjectWithClassAndTypedProperties) {
    const TmxObject& hero = Object(1);
    EXPECT_EQ(hero.name, "Hero");
    EXPECT_EQ(hero.cls, "Ninja");
    EXPECT_EQ(hero.kind, TmxObjectKind::Rect);
    EXPECT_DOUBLE_EQ(hero.x, 16);
    EXPECT_DOUBLE_EQ(hero.y, 48);
    EXPECT_DOUBLE_EQ(hero.width, 16);
    EXPECT_DOUBLE_EQ(hero.height, 32);
    EXPECT_DOUBLE_EQ(hero.rotation, 15);

    const TmxProperties& p = hero.properties;
    EXPECT_DOUBLE_EQ(p.GetFloat("speed"), 2.5);
    EXPECT_EQ(p.GetInt("lives"), 3);
    EXPECT_DOUBLE_EQ(p.GetFloat("lives"), 3.0); // ints widen to floats
    EXPECT_TRUE(p.GetBool("armed"));
    EXPECT_EQ(p.Find("tint")->AsColor(), (TmxColor{0x33, 0x66, 0x99, 0xff}));
    // File properties are resolved against the map's folder, and the ".." is folded away so that
    // paths compare equal as text.
    EXPECT_EQ(p.Find("script")->file, (kMapDataDir / "../scripts/hero.json").lexically_normal());
    EXPECT_EQ(p.GetString("intro"), "Line one\nLine two");
    // Asking for another type gives the fallback, not a conversion.
    EXPECT_EQ(p.GetInt("speed", -1), -1);
    EXPECT_EQ(p.GetInt("missing", 7), 7);

    // Object properties link to other objects by id.
    const int border = p.GetObjectId("leftBorder");
    // The property holds just the number of the object. The link is followed with FindObject,
    // which is why ids must be unique in a map.
    EXPECT_EQ(border, 2);
    ASSERT_NE(Map().FindObject(border), nullptr);
    EXPECT_EQ(Map().FindObject(border)->name, "LeftBorder");
}

TEST_F(TmxMapTest, ReadsObjectShapes) {
    const TmxObject& border = Object(2);
    EXPECT_EQ(border.kind, TmxObjectKind::Point);
    EXPECT_EQ(border.cls, "PatrolBorder"); // pre-1.9 `type`
    EXPECT_DOUBLE_EQ(border.x, 8);
    EXPECT_DOUBLE_EQ(border.y, 64);

    const TmxObject& slope = Object(3);
    EXPECT_EQ(slope.kind, TmxObjectKind::Polygon);
    // Points are relative to the object's position, which is why the first is 0, 0. The negative y
    // goes up, as y grows downward in Tiled.
    EXPECT_EQ(slope.points, (std::vector<TmxVertex>{{0, 0}, {32, 0}, {32, -16}}));

    const TmxObject& crate = Object(4);
    EXPECT_EQ(crate.kind, TmxObjectKind::Tile);
    // Tile objects keep their flip flags inside the gid just as layer cells do.
    EXPECT_EQ(TileGid::Id(crate.gid), 9u);
    EXPECT_TRUE(TileGid::FlippedHorizontally(crate.gid));

    const TmxObject& zone = Object(5);
    EXPECT_EQ(zone.kind, TmxObjectKind::Ellipse);
    EXPECT_FALSE(zone.visible);

    const TmxObject& rope = Object(6);
    EXPECT_EQ(rope.kind, TmxObjectKind::Polyline);
    // Fractions must survive; reading the points as integers would pass for the slope but not
    // here.
    EXPECT_EQ(rope.points, (std::vector<TmxVertex>{{0, 0}, {4.5, 12.25}}));
}

TEST_F(TmxMapTest, ReadsImageLayer) {
    const TmxImageLayer* sky = Map().FindImageLayer("Sky");
    ASSERT_NE(sky, nullptr);
    EXPECT_EQ(sky->image.source, (kMapDataDir / "images/sky.png").lexically_normal());
    EXPECT_EQ(sky->image.width, 256);
    EXPECT_EQ(sky->image.height, 128);
    EXPECT_DOUBLE_EQ(sky->parallaxX, 0.25);
    EXPECT_DOUBLE_EQ(sky->parallaxY, 0.5);
    EXPECT_DOUBLE_EQ(sky->offsetX, 3);
    EXPECT_DOUBLE_EQ(sky->offsetY, 7);
    EXPECT_TRUE(sky->repeatX);
    EXPECT_FALSE(sky->repeatY);
    EXPECT_DOUBLE_EQ(sky->properties.GetFloat("depth"), -10.0);
}

TEST(TmxPropertyTest, ClassPropertiesHoldTypedMembers) {
    // Has no tilesets or layers, which is still a valid map. The path is only a name and a base
    // for relative files, as the text comes from the string.
    const TmxMap map = TmxMap::Parse(R"(<map orientation="orthogonal" width="1" height="1" tilewidth="8" tileheight="8">
 <properties>
  <property name="spawn" type="class" propertytype="Spawn">
   <properties>
    <property name="count" type="int" value="4"/>
    <property name="target" type="object" value=""/>
   </properties>
  </property>
 </properties>
</map>)", kMapDataDir / "inline.tmx");
    const TmxProperty* spawn = map.properties.Find("spawn");
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn->type, TmxPropertyType::Class);
    // The type attribute says "class", while propertytype holds the name of that class; the two
    // are kept apart.
    EXPECT_EQ(spawn->propertyType, "Spawn");
    ASSERT_NE(spawn->Member("count"), nullptr);
    EXPECT_EQ(spawn->Member("count")->AsInt(), 4);
    EXPECT_EQ(spawn->Member("target")->AsObjectId(), 0); // unset reference
    // An unknown member gives null, so check the pointer before reading a value from it.
    EXPECT_EQ(spawn->Member("nope"), nullptr);
}

} // namespace
} // namespace nr
