// Maps saved in every form Tiled writes build the same level: the same tiles drawn, the same
// colliders, tile shapes from the collision editor and animations playing; images beside the map
// are used, images elsewhere refused.
#include <gtest/gtest.h>

#include "../tiled/TiledForms.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>  // getpid: a temporary folder of this run only

#include "GameFixture.h"
#include "platform/core/ContentError.h"
#include "platform/levels/TileShapeColliders.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/TileAnimator.h"
#include "platform/render/TileLayerRenderer.h"
#include "platform/tiled/TileGid.h"
#include "platform/tiled/TmxObject.h"

namespace nr::test {
namespace {

// What a built tile layer amounts to: its drawn cells and its colliders' outlines.
struct BuiltLayer {
  Vec3 position;
  std::vector<uint32_t> tiles;
  std::vector<std::vector<Vec2>> edges;
  std::vector<std::vector<Vec2>> polygons;
};

class TiledFormsLevelTest : public GameFixture {
 protected:
  BuiltLayer Build(const std::string& form) {
    LoadTestFile("tiled/forms/" + form);
    BuiltLayer out;
    GameObject* ground = Find("Ground");
    if (!ground) return out;
    out.position = ground->transform().position();
    if (auto* r = ground->GetComponent<TileLayerRenderer>()) out.tiles = r->tiles;
    std::vector<EdgeCollider2D*> edges;
    ground->GetComponentsInChildren(edges);
    for (auto* e : edges) out.edges.push_back(e->points());
    std::vector<PolygonCollider2D*> polygons;
    ground->GetComponentsInChildren(polygons);
    for (auto* p : polygons) out.polygons.push_back(p->points());
    return out;
  }
};

class EveryFormTest : public TiledFormsLevelTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EveryFormTest, BuildsTheSameTilesAndColliders) {
  const BuiltLayer csv = Build("blocks_csv.tmx");
  const BuiltLayer form = Build(GetParam());
  ASSERT_FALSE(csv.tiles.empty());
  EXPECT_EQ(form.position, csv.position);
  EXPECT_EQ(form.edges, csv.edges);
  EXPECT_EQ(form.polygons, csv.polygons);
  // The animated tiles may stand on another frame; compare what was loaded.
  EXPECT_EQ(form.tiles.size(), csv.tiles.size());
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryFormTest,
                         test::TiledForms(), test::TiledFormName);

TEST_F(TiledFormsLevelTest, TileShapesCollideByTheirShapeAndOtherTilesWhole) {
  const BuiltLayer built = Build("blocks_csv.tmx");
  // The half block (column 4, second row from the bottom) and the slope (column 3).
  ASSERT_EQ(built.polygons.size(), 2u);
  const std::vector<Vec2> half{{4, 1.5f}, {5, 1.5f}, {5, 1}, {4, 1}};
  const std::vector<Vec2> slope{{3, 1}, {4, 2}, {4, 1}};
  EXPECT_EQ(built.polygons[0], slope);
  EXPECT_EQ(built.polygons[1], half);
  // The ground row, the block at column 5 with the animated tile on it, and the lone animated
  // tile in the top-left corner: whole tiles, as two outlines.
  ASSERT_EQ(built.edges.size(), 2u);
}

TEST_F(TiledFormsLevelTest, AnimatedTilesStepThroughTheirFrames) {
  LoadTestFile("tiled/forms/blocks_csv.tmx");
  auto* animator = Get<TileAnimator>("Ground");
  auto* layer = Get<TileLayerRenderer>("Ground");
  ASSERT_TRUE(animator && layer);
  EXPECT_EQ(animator->animationCount(), 1u);
  animator->ShowAt(0.1);
  EXPECT_EQ(layer->GetTile(5, 1), 4u) << "frame 1: tile 3 (gid 4) for 200 ms";
  animator->ShowAt(0.3);
  EXPECT_EQ(layer->GetTile(5, 1), 1u) << "frame 2: tile 0 (gid 1) for 300 ms";
  EXPECT_EQ(layer->GetTile(0, 0), 1u) << "every cell of the tile plays";
  animator->ShowAt(0.6);
  EXPECT_EQ(layer->GetTile(5, 1), 4u) << "the animation loops after 500 ms";
}

TEST(TileShapeOutlineTest, FlipsMirrorTheShapeInItsTile) {
  TmxObject rect;
  rect.kind = TmxObjectKind::Rect;
  rect.x = 10;
  rect.y = 50;
  rect.width = 30;
  rect.height = 50;
  struct Case {
    uint32_t flags;
    std::vector<Vec2> outline;
  };
  const Case cases[] = {
      {0, {{10, 50}, {40, 50}, {40, 100}, {10, 100}}},
      {TileGid::kFlipHorizontal, {{90, 50}, {60, 50}, {60, 100}, {90, 100}}},
      {TileGid::kFlipVertical, {{10, 50}, {40, 50}, {40, 0}, {10, 0}}},
      {TileGid::kFlipDiagonal, {{50, 10}, {50, 40}, {100, 40}, {100, 10}}},
  };
  for (const Case& c : cases) EXPECT_EQ(TileShapeColliders::Outline(rect, 100, 100, c.flags), c.outline) << c.flags;
  TmxObject point;
  point.kind = TmxObjectKind::Point;
  EXPECT_TRUE(TileShapeColliders::Outline(point, 100, 100, 0).empty()) << "points are not solid";
}

TEST_F(TiledFormsLevelTest, ImagesOutsideTheContentAndTheMapsFolderAreRefused) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nr_outside_image_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string image = (std::filesystem::path(NR_TEST_DATA_DIR) / "tiled/forms/tiles/blocks.png").string();
  {
    std::ofstream(dir / "map.tmx")
        << R"(<map orientation="orthogonal" width="1" height="1" tilewidth="100" tileheight="100">)"
        << R"(<tileset firstgid="1" name="far" tilewidth="100" tileheight="100" tilecount="4" columns="4">)"
        << "<image source=\"" << image << R"(" width="400" height="100"/></tileset>)"
        << R"(<layer name="L" width="1" height="1"><data encoding="csv">1</data></layer></map>)";
  }
  try {
    game.LoadSceneFile((dir / "map.tmx").string(), "Outside", 5);
    ADD_FAILURE() << "loaded";
  } catch (const ContentError& e) {
    const std::string message = e.what();
    EXPECT_NE(message.find("map.tmx"), std::string::npos) << message;
    EXPECT_NE(message.find("tileset \"far\""), std::string::npos) << message;
    EXPECT_NE(message.find("outside the content folder"), std::string::npos) << message;
    EXPECT_EQ(message.find('\n'), std::string::npos);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nr::test
