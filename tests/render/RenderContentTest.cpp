// Render components built from scene content: sprite names, colours and tilesets resolve through
// the reflected fields, and a scene naming a missing sprite fails with the scene's file named.
#include "RenderFixture.h"
#include "platform/core/ContentError.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/TileLayerRenderer.h"

namespace nr::test {
namespace {

// Each test hands a scene document to Load and then reads the built components through the scene.
// The registry must hold the render types by then, because the loader is given it to turn type
// names such as Camera into components.
class RenderContentTest : public RenderTest {
 protected:
  void SetUp() override {
    WritePng("hero", 64, 32, [](int, int) { return 0xFFFFFFu; });
    // Two 32 px cells fill the 64 px image: hero_run_0 starts at x 0 and hero_run_1 at x 32.
    WriteFile("sprites/hero.json", R"({"strips": [{"prefix": "hero_run_", "rect": [0, 0, 32, 32], "count": 2}]})");
    WritePng("tiles", 64, 32, [](int, int) { return 0x808080u; });
    Install();
    RegisterRenderTypes(types);
  }
  // The text is parsed from memory and no such file is written; level.json is only the name the
  // loader puts into its errors.
  void Load(const std::string& text) {
    SceneJsonLoader loader(scene(), types, rt.resources());
    loader.LoadDocument(Json::parse(text), "level.json");
  }
  TypeRegistry types;
};

TEST_F(RenderContentTest, FieldsResolveSpritesColoursAndTilesets) {
  Load(R"({"objects": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
     "components": [{"type": "Camera", "fields": {"orthographicSize": 4, "backgroundColor": "#102030"}}]},
    {"name": "Hero", "components": [{"type": "SpriteRenderer",
      "fields": {"sprite": "hero_run_1", "color": [1, 0.5, 0, 1], "flipX": true, "sortingOrder": 3, "sortingLayer": 1}}]},
    {"name": "Ground", "components": [{"type": "TileLayerRenderer", "fields": {
      "width": 2, "height": 1, "tiles": [1, 2147483650],
      "tilesets": [{"image": "tiles", "firstGid": 1, "tileWidth": 32, "tileHeight": 32}]}}]}
  ]})");
  auto* cam = scene().FindByPath("Main Camera")->GetComponent<Camera>();
  EXPECT_EQ(Camera::Main(scene()), cam);
  EXPECT_FLOAT_EQ(cam->orthographicSize, 4);
  // 0x20 is 32, so green should be about 0.1255. The tolerance is smaller than one 8-bit step of
  // 0.0039, so a neighbouring byte value would fail.
  EXPECT_NEAR(cam->backgroundColor.g, 0x20 / 255.0f, 1e-3f);

  auto* hero = scene().FindByPath("Hero")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(hero->sprite);
  EXPECT_EQ(hero->sprite->name, "hero_run_1");
  // 32 is the width of one strip cell; the whole image would give 64.
  EXPECT_EQ(hero->sprite->rect.w, 32);
  EXPECT_TRUE(hero->flipX);
  EXPECT_EQ(hero->sortingOrder, 3);
  EXPECT_EQ(hero->sortingLayer, 1);

  auto* ground = scene().FindByPath("Ground")->GetComponent<TileLayerRenderer>();
  ASSERT_EQ(ground->tilesets.size(), 1u);
  EXPECT_EQ(ground->tilesets[0].image, SpriteNamed("tiles"));
  EXPECT_EQ(ground->tilesets[0].Columns(), 2);
  // The scene's 2147483650 is 0x80000002: tile 2 with the top bit set as its flip flag. It must
  // survive JSON parsing as an unsigned 32-bit value.
  EXPECT_EQ(ground->GetTile(1, 0), 2u | TileLayerRenderer::kFlipHorizontal);
  // A 32 px tile at 100 px per unit gives a cell of 0.32 units.
  EXPECT_NEAR(ground->cellSize().x, 0.32f, 1e-6f);

  // The dump form names the resources again.
  const Json written = FieldCodec<TileSet>::Write(ground->tilesets[0]);
  EXPECT_EQ(written["image"], "tiles");
  EXPECT_EQ(written["tileWidth"], 32);
}

TEST_F(RenderContentTest, BadRenderFieldsNameTheSceneFileAndTheField) {
  struct Case {
    const char* what;
    const char* component;
    const char* fields;
    const char* problem;
  };
  const Case cases[] = {
      {"missing sprite", "SpriteRenderer", R"({"sprite": "nobody"})", "no resource named \"nobody\""},
      {"tileset without a size", "TileLayerRenderer", R"({"tilesets": [{"image": "tiles"}]})", "tileWidth"},
      {"tileset not an object", "TileLayerRenderer", R"({"tilesets": [3]})", "tileset"},
      {"tileset missing image", "TileLayerRenderer", R"({"tilesets": [{"image": "gone", "tileWidth": 8, "tileHeight": 8}]})",
       "no resource named \"gone\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The type name and the fields object are spliced in unescaped, so both must already be valid
    // JSON pieces. The closing text ends the component, its list, the object, the object list and
    // the document.
    const std::string doc = std::string(R"({"objects": [{"name": "Thing", "components": [{"type": ")") + c.component +
                            R"(", "fields": )" + c.fields + "}]}]}";
    try {
      Load(doc);
      // Records a failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "expected a ContentError";
    } catch (const ContentError& e) {
      const std::string msg = e.what();
      // Searching backwards from position 0 can match only at the start, so the message must begin
      // with the file name.
      EXPECT_EQ(msg.rfind("level.json", 0), 0u) << msg;
      EXPECT_NE(msg.find(c.problem), std::string::npos) << msg;
    }
  }
}

}  // namespace
}  // namespace nr::test
