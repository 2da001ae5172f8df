// What the render system draws, in which order, and in how many batches.
#include "RenderFixture.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/TileLayerRenderer.h"

namespace nr::test {
namespace {

// Both sprites are 100 px squares, one unit wide at 100 px per unit. The camera at the origin sees
// x from -10.67 to 10.67 and y from -6 to 6, and the expected numbers below follow from that.
class RenderSystemTest : public RenderTest {
 protected:
  void SetUp() override {
    WriteSolid("a", 0xFF0000);
    WriteSolid("b", 0x00FF00);
    Install();
    MakeCamera({0, 0});
  }
  RenderSystem& system() { return *scene().GetSystem<RenderSystem>(); }
  std::vector<std::string> DrawnNames() {
    // Collect has to run first, since it rebuilds the list that drawn() returns.
    system().Collect();
    std::vector<std::string> names;
    for (const Renderable* r : system().drawn()) names.push_back(r->gameObject().name());
    return names;
  }
  static float MinX(const DrawList& l) {
    // With no vertices the huge start value comes back, so a check that the left edge is far
    // enough left fails on an empty list. MaxX mirrors this.
    float m = 1e30f;
    for (const DrawVertex& v : l.vertices()) m = std::min(m, v.position.x);
    return m;
  }
  static float MaxX(const DrawList& l) {
    float m = -1e30f;
    for (const DrawVertex& v : l.vertices()) m = std::max(m, v.position.x);
    return m;
  }
};

// Item 0 has order 99 but layer -1, so the layer outranks the order. Items 2 to 5 share layer 0
// and order 5: z 3 is farthest from the camera at z -10 and goes first, z -1 goes last. The ties 3
// and 4, and 6 and 7, keep their creation order.
TEST_F(RenderSystemTest, SortsByLayerThenOrderThenFartherZThenCreation) {
  struct Item {
    const char* name;
    int layer, order;
    float z;
  };
  // Created in this order; drawn back to front as named by the digits.
  const Item items[] = {
      {"6", 1, 0, 0}, {"3", 0, 5, 0}, {"1", 0, -2, 0}, {"5", 0, 5, -1},
      {"2", 0, 5, 3}, {"4", 0, 5, 0}, {"7", 1, 0, 0}, {"0", -1, 99, 0},
  };
  for (const Item& it : items) {
    SpriteRenderer* r = MakeSprite(it.name, SpriteNamed("a"), {0, 0, it.z}, it.order);
    r->sortingLayer = it.layer;
  }
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(RenderSystemTest, SkipsInactiveDisabledOffscreenAndOtherScenesRenderables) {
  MakeSprite("Shown", SpriteNamed("a"), {0, 0, 0});
  MakeSprite("Disabled", SpriteNamed("a"), {0, 0, 0})->SetEnabled(false);
  MakeSprite("Inactive", SpriteNamed("a"), {0, 0, 0})->gameObject().SetActive(false);
  MakeSprite("FarRight", SpriteNamed("a"), {11.5f, 0, 0});   // the view ends at 10.67; the sprite at 11
  MakeSprite("EdgeRight", SpriteNamed("a"), {11.0f, 0, 0});  // reaches 10.5: partly visible
  GameObject* parent = scene().CreateObject("Parent");
  // The child itself stays active; only its parent's state hides it, and reactivating the parent
  // below brings it back.
  MakeSprite("Child", SpriteNamed("a"), {0, 0, 0})->transform().SetParent(&parent->transform());
  parent->SetActive(false);

  PrefStore otherPrefs;
  Runtime other(otherPrefs, 3);
  // The sprite belongs to this test's runtime and sits in the middle of the view, so only being in
  // another scene keeps the object out.
  other.CreateEmptyScene().CreateObject("Elsewhere")->AddComponent<SpriteRenderer>()->sprite = SpriteNamed("a");

  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Shown", "EdgeRight"}));
  parent->SetActive(true);
  EXPECT_EQ(DrawnNames(), (std::vector<std::string>{"Shown", "EdgeRight", "Child"}));
}

TEST_F(RenderSystemTest, ConsecutiveSpritesOnOneAtlasPageShareABatch) {
  Sprite* a = SpriteNamed("a");
  Sprite* b = SpriteNamed("b");
  ASSERT_EQ(a->texture, b->texture);  // packed into the same page
  MakeSprite("A", a, {0, 0, 0}, 0);
  MakeSprite("B", b, {1, 0, 0}, 1);
  MakeSprite("A2", a, {2, 0, 0}, 2);
  EXPECT_EQ(system().Collect().commands().size(), 1u);

  Sprite flat;  // no texture: an untextured quad breaks the run
  flat.rect = {0, 0, 100, 100};
  // Order 1 ties with B, and Flat was created later, so the draw order is A, B, Flat, A2. That
  // splits into runs of 12, 6 and 6 indices.
  MakeSprite("Flat", &flat, {0, 0, 0}, 1);
  const DrawList& l = system().Collect();
  ASSERT_EQ(l.commands().size(), 3u);
  EXPECT_EQ(l.commands()[1].texture, nullptr);
  EXPECT_EQ(l.commands()[0].indexCount + l.commands()[1].indexCount + l.commands()[2].indexCount, 4u * 6u);
}

TEST_F(RenderSystemTest, TileXRepeatsTheSpriteAndRepeatXCoversTheView) {
  SpriteRenderer* strip = MakeSprite("Strip", SpriteNamed("a"), {0, 0, 0});
  // Copies extend to the right only: the first spans -0.5 to 0.5, the third ends at 2.5, and three
  // quads make 12 vertices.
  strip->tileX = 3;
  const DrawList& l = system().Collect();
  EXPECT_EQ(l.vertices().size(), 12u);
  EXPECT_NEAR(MinX(l), -0.5f, 1e-5f);
  EXPECT_NEAR(MaxX(l), 2.5f, 1e-5f);

  strip->tileX = 1;
  strip->repeatX = true;
  strip->transform().SetPosition({500.25f, 0, 0});  // far away: still covers the view around the camera
  const DrawList& r = system().Collect();
  EXPECT_LE(MinX(r), -32.0f / 3.0f);
  EXPECT_GE(MaxX(r), 32.0f / 3.0f);
  // At 500.25 the copies' edges fall on quarter units, so covering the view takes those from
  // -11.25 to 10.75, which is 22. The limit leaves room for two more.
  EXPECT_LE(r.vertices().size(), 4u * 24u);  // only the copies in view
}

TEST_F(RenderSystemTest, TileLayerDrawsOnlyCellsNearTheView) {
  WritePng("tiles", 100, 100, [](int, int) { return 0x808080u; });
  GameObject* go = scene().CreateObject("Layer");
  go->transform().SetPosition({-500, -5, 0});
  auto* layer = go->AddComponent<TileLayerRenderer>();
  TileSet ts;
  ts.image = SpriteNamed("tiles");
  ts.tileWidth = ts.tileHeight = 100;
  layer->tilesets.push_back(ts);
  // The layer has 10000 one-unit cells from x -500 to 500. The view touches the 22 columns from
  // -11 to 11, and the upper bound below allows two spare columns.
  layer->SetTiles(1000, 10, std::vector<uint32_t>(10000, 1));
  const DrawList& l = system().Collect();
  const size_t quads = l.vertices().size() / 4;
  // The view is 21.3 x 12 units; the layer's 10 rows are all in view (y from -5 to 5).
  EXPECT_GE(quads, 22u * 10u);
  EXPECT_LE(quads, 24u * 10u);
  EXPECT_LE(MinX(l), -32.0f / 3.0f);
  EXPECT_GE(MaxX(l), 32.0f / 3.0f);
}

}  // namespace
}  // namespace nr::test
