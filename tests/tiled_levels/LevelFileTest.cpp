// A map played directly (--level): its base scene, tileset beside it, templates, tint and
// parallax; F5 rebuilds it from disk with the hero where he was; the Tiled project file lists every
// prefab and component with typed fields.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <unistd.h>  // getpid: a temporary folder of this run only

#include "GameFixture.h"
#include "app/ComponentTypes.h"
#include "app/TiledProjectWriter.h"
#include "platform/core/ContentError.h"
#include "level/CongChao.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TileLayerRenderer.h"

namespace nr::test {
namespace {

const std::string kPlay = std::string(NR_TEST_DATA_DIR) + "/tiled/forms/play.tmx";

class LevelFileTest : public GameFixture {};

TEST_F(LevelFileTest, PlaysAMapOutsideTheBuildListWithItsBaseAndTemplates) {
  game.LoadLevelFile(kPlay);
  EXPECT_EQ(scene().name(), "play");
  EXPECT_GE(scene().buildIndex(), 61) << "a map not in the build list gets a test-scene index for the run";
  ASSERT_TRUE(scene().FindWithTag("MainEventLog")) << "the base scene was loaded";
  // The pointer stays usable to the end of this test because the scene is not reloaded in it.
  GameObject* hero = scene().FindWithTag("Player");
  ASSERT_TRUE(hero);

  auto* ground = Get<TileLayerRenderer>("Ground");
  ASSERT_TRUE(ground);
  // Group tint #ffc0c0ff and opacity 0.5.
  EXPECT_NEAR(ground->color.r, 0xc0 / 255.0f, 1e-4);
  // Blue is ff and so stays at full strength. Only red and green are dimmed, which shows that the
  // channels were not swapped.
  EXPECT_NEAR(ground->color.b, 1.0f, 1e-4);
  EXPECT_NEAR(ground->color.a, 0.5f, 1e-4);
  ASSERT_TRUE(Get<ParallaxLayer>("Far"));
  EXPECT_EQ(Get<ParallaxLayer>("Far")->factor, Vec2(0.5f, 1.0f));
  EXPECT_FALSE(Get<ParallaxLayer>("Ground")) << "layers without a parallax factor stay put";
  auto* sky = Get<SpriteRenderer>("Sky");
  ASSERT_TRUE(sky) << "an image layer whose picture lies beside the map";
  EXPECT_TRUE(sky->repeatX);
  EXPECT_EQ(sky->sprite->rect.w, 32);
  EXPECT_EQ(Get<ParallaxLayer>("Sky")->factor, Vec2(0.2f, 1.0f));

  // The image collection: one tileset per image, its own size; a tile object draws its tile.
  const auto& sets = Get<TileLayerRenderer>("Far")->tilesets;
  // The third set starts at gid 6 and is 32 by 96, so tile sizes have to be read from the set that
  // owns a gid and not from the map.
  ASSERT_EQ(sets.size(), 3u);
  EXPECT_EQ(sets[2].firstGid, 6u);
  EXPECT_EQ(sets[2].tileWidth, 32);
  EXPECT_EQ(sets[2].tileHeight, 96);
  auto* crate = Get<TileLayerRenderer>("Actors/Crate/Tile");
  ASSERT_TRUE(crate);
  // A tile object is drawn as a tile layer of its own, whose cell (0, 0) holds the gid.
  EXPECT_EQ(crate->GetTile(0, 0), 5u);
  EXPECT_EQ(crate->tilesets.front().firstGid, 5u) << "the tile's own tileset scales it to the object";
  EXPECT_EQ(crate->cellSize(), Vec2(0.64f, 0.64f));

  auto* gate = Get<CongChao>("Actors/Gate");
  auto* shifted = Get<CongChao>("Actors/Shifted");
  ASSERT_TRUE(gate && shifted);
  EXPECT_EQ(gate->kieu, kieucong::bai1) << "from the template";
  EXPECT_EQ(shifted->kieu, kieucong::portal) << "the instance's own property wins";
  EXPECT_NEAR(Find("Actors/Shifted")->transform().position().x, 6.0f, 1e-4);

  // Gives the hero time to land before his height is taken.
  Seconds(2);
  const float standing = hero->transform().position().y;
  Seconds(1);
  EXPECT_NEAR(hero->transform().position().y, standing, 0.01f) << "the hero stands on the compressed ground layer";
  // Standing still is not enough: this rules out that he came to rest somewhere below the ground.
  EXPECT_GT(standing, 1.0f);
}

TEST_F(LevelFileTest, ReloadingKeepsTheHerosPlace) {
  game.LoadLevelFile(kPlay);
  // The hero has to land before the key goes down, and the half second after KeyUp lets him come
  // to rest, so the saved position is a steady one.
  Seconds(1.5);
  KeyDown("d");
  Seconds(1);
  KeyUp("d");
  Seconds(0.5);
  // A copy, not a reference: the reload replaces the objects, so the hero is looked up again
  // afterwards.
  const Vec3 before = scene().FindWithTag("Player")->transform().position();
  // Without a real distance from the start, a reload that put him back at the beginning could pass
  // too.
  ASSERT_GT(before.x, 3.0f) << "the hero walked";
  // The Far layer (parallax factor 0.5) has moved by half the camera's way from the origin.
  const Vec3 camera = scene().FindWithTag("Cam")->transform().position();
  // The camera must have left the origin, or a layer that never moves would pass. With the camera
  // at 4, for instance, Far belongs at 2.
  ASSERT_GT(camera.x, 1.0f);
  EXPECT_NEAR(Find("Far")->transform().position().x, camera.x * 0.5f, 1e-3);
  EXPECT_NEAR(Find("Far")->transform().position().y, 0.0f, 1e-5) << "parallax y 1: no vertical shift";
  // Not part of the map, so it can only disappear if the scene was really rebuilt.
  scene().CreateObject("FromBeforeTheReload");
  game.ReloadScene();
  EXPECT_FALSE(Find("FromBeforeTheReload")) << "the scene was built anew";
  EXPECT_EQ(scene().name(), "play");
  const Vec3 after = scene().FindWithTag("Player")->transform().position();
  EXPECT_NEAR(after.x, before.x, 1e-3);
  Seconds(0.5);
  // Runs the physics for a while. If only the transform had been moved, the body would drag the
  // hero back to the start. The wide tolerance leaves room for settling.
  EXPECT_NEAR(scene().FindWithTag("Player")->transform().position().x, before.x, 0.5f)
      << "the body follows the reloaded position";
}

TEST_F(LevelFileTest, ABrokenMapOnReloadLeavesTheLevelRunning) {
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("nr_reload_test_" + std::to_string(::getpid()));
  // Clears what an earlier run with the same process id may have left, so the copy starts from
  // nothing.
  std::filesystem::remove_all(dir);
  // Copies the whole folder because play.tmx refers to files beside it, and because the shared
  // fixture must not be cut short.
  std::filesystem::copy(std::filesystem::path(NR_TEST_DATA_DIR) / "tiled/forms", dir,
                        std::filesystem::copy_options::recursive);
  game.LoadLevelFile((dir / "play.tmx").string());
  scene().CreateObject("StillHere");
  // 300 bytes end the file in the middle of the map, so it no longer parses.
  std::filesystem::resize_file(dir / "play.tmx", 300);
  // The new map has to be read before the old scene is torn down. In the other order the exception
  // would leave no level, and the marker object would be gone.
  EXPECT_THROW(game.ReloadScene(), ContentError);
  EXPECT_TRUE(Find("StillHere")) << "the running level was kept";
  std::filesystem::remove_all(dir);
}

TEST(TiledProjectTest, ListsEveryComponentAndPrefabWithTypedFields) {
  TypeRegistry types;
  app::RegisterComponentTypes(types);
  const Json project = app::BuildTiledProject(types, NR_CONTENT_DIR);
  // Indexed by class name for the lookups below.
  std::map<std::string, Json> classes;
  std::set<int> ids;
  for (const Json& t : project["propertyTypes"]) {
    classes[t["name"].get<std::string>()] = t;
    EXPECT_TRUE(ids.insert(t["id"].get<int>()).second) << "ids are unique";
  }
  for (const auto& [name, type] : types.all()) {
    // Only types that can be created are expected in the project file.
    if (!type->create) continue;
    ASSERT_TRUE(classes.count(name)) << name << " is missing";
    // A prefab with the component's name takes over that class, and its members follow the prefab,
    // so the count for the component alone would not fit.
    if (std::filesystem::exists(std::filesystem::path(NR_CONTENT_DIR) / "prefabs" / (name + ".json"))) continue;
    size_t fields = 0;
    // Counts only the fields marked as dumped, which are the ones the project file should list.
    type->ForEachField([&](const FieldInfo& f) { fields += f.dumped; });
    EXPECT_EQ(classes[name]["members"].size(), fields) << name;
  }
  auto member = [&](const std::string& cls, const std::string& name) {
    for (const Json& m : classes[cls]["members"])
      if (m["name"] == name) return m;
    // An unknown member gives a null value, so the comparison below fails instead of stopping the
    // test.
    return Json();
  };
  EXPECT_EQ(member("MovingPlatform", "speed"), (Json{{"name", "speed"}, {"type", "float"}, {"value", 2}}))
      << "a prefab's members carry the prefab's values";
  EXPECT_EQ(member("MovingPlatform", "MovePosition")["type"], "object");
  // The friction belongs to another component of the prefab: one class gathers the fields of all
  // its parts.
  EXPECT_EQ(member("MovingPlatform", "friction")["value"], 0.6) << "the collider's own field, set in the prefab";
  // Prefabs are offered as classes for objects, plain components as classes for properties, as the
  // check on Camera shows.
  EXPECT_EQ(classes["MovingPlatform"]["useAs"], Json::array({"object"}));
  EXPECT_EQ(member("Camera", "backgroundColor")["type"], "color");
  EXPECT_EQ(member("SpriteRenderer", "sortingOrder")["type"], "int");
  EXPECT_EQ(member("Rigidbody2D", "simulated")["type"], "bool");
  EXPECT_EQ(classes["Camera"]["useAs"], Json::array({"property"}));
}

}  // namespace
}  // namespace nr::test
