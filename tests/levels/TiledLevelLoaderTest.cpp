// Tiled levels become scenes: prefab instances with property overrides and object links, seamless
// static ground, and clear errors for broken maps.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/ComponentTypes.h"
#include "app/GameContext.h"
#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneJson.h"
#include "platform/core/TypeRegistry.h"
#include "platform/levels/TiledLevelLoader.h"
#include "platform/physics/EdgeCollider2D.h"

namespace nr::test {

// Loads small Tiled maps with a probe component and compares the scene with what the map says. The
// fixture registers the probe's type and an in-memory prefab for it before any load, because the
// map's objects refer to that prefab by name. One test reads back fields, links, placement and
// ground edges from a good map. The other damages copies of that same map one way at a time and
// checks the text of the ContentError that Load lets through.
class LinkProbe : public Component {
  NR_COMPONENT(LinkProbe, Component)
 public:
  Ref<GameObject> target;
  // The defaults here and below differ from the map's 2.5 and 7, so the test can tell an applied
  // override from a field left alone.
  float speed = 1;
  int count = 0;
  Vec3 targetAtAwake;
  // Keeps the target's position as it was at this moment. A link or placement that came only after
  // Awake would leave a different value here, even if the finished scene looked right.
  void Awake() override {
    if (target) targetAtAwake = target->transform().position();
  }
  // These names are what the map's properties are matched against; the misspelt "sped" in the
  // broken-map test is refused because no field has it.
  static void Reflect(TypeBuilder<LinkProbe>& t) {
    t.Field("target", &LinkProbe::target).Field("speed", &LinkProbe::speed).Field("count", &LinkProbe::count);
  }
};

class TiledLevelTest : public ::testing::Test {
 protected:
  TiledLevelTest() : game(NR_CONTENT_DIR, std::make_unique<PrefStore>(), 1) {
    game.runtime().SetQuietLog(true);
    app::RegisterComponentTypes(types);
    types.Add<LinkProbe>();
    auto prefab = std::make_unique<Prefab>();
    prefab->name = "LinkProbe";
    prefab->file = "LinkProbe.json";
    prefab->root = Json::parse(R"({"name": "LinkProbe", "components": [{"type": "LinkProbe"}]})");
    // Ownership moves to the resources, so the prefab must be complete by this line; the local
    // pointer is empty afterwards.
    game.runtime().resources().Add(typeid(Prefab), std::move(prefab));
  }
  // Makes a new empty scene for each call and catches nothing, so a ContentError from the loader
  // reaches the test that called it.
  Scene& Load(const std::string& file) {
    Scene& s = game.runtime().CreateEmptyScene("Links", 3);
    LevelLoadOptions opts;
    opts.contentDir = NR_CONTENT_DIR;
    LoadTiledLevel(s, types, game.runtime().resources(), file, opts);
    return s;
  }
  app::GameContext game;
  TypeRegistry types;
};

TEST_F(TiledLevelTest, ObjectsTakeTheirPropertiesLinksAndPlacement) {
  Scene& s = Load(std::string(NR_TEST_DATA_DIR) + "/levels/links.tmx");
  GameObject* linker = s.FindByPath("Things/Linker");
  ASSERT_TRUE(linker);
  auto* p = linker->GetComponent<LinkProbe>();
  EXPECT_EQ(linker->tag(), "Enemy");
  EXPECT_FLOAT_EQ(p->speed, 2.5f);
  EXPECT_EQ(p->count, 7);
  EXPECT_EQ(p->target.get(), s.FindByPath("Things/BorderL"));
  // Map pixels, y down, become world units, y up; a rectangle is placed at its centre.
  EXPECT_EQ(linker->transform().position(), Vec3(1.5f, 2.5f, 0));
  EXPECT_EQ(p->targetAtAwake, Vec3(0.5f, 1.5f, 0)) << "links and placement are set before Awake";
  // Compares with the first linker's target, already shown to be BorderL, so both links must lead
  // to the very same object and not to a copy.
  EXPECT_EQ(s.FindByPath("Things/Linker2")->GetComponent<LinkProbe>()->target.get(), p->target.get())
      << "a link to a later object survives a prefab built in between";

  GameObject* ground = s.FindByPath("Ground");
  ASSERT_TRUE(ground);
  EXPECT_EQ(ground->tag(), "Wall");
  EXPECT_EQ(ground->layer(), 3);
  std::vector<EdgeCollider2D*> edges;
  ground->GetComponentsInChildren(edges);
  ASSERT_EQ(edges.size(), 1u) << "one floor row is one seamless loop";
  EXPECT_TRUE(edges[0]->loop());
  EXPECT_EQ(edges[0]->points().size(), 4u);
}

TEST_F(TiledLevelTest, BrokenMapsGiveOneLineNamingTheFile) {
  const std::string good = std::string(NR_TEST_DATA_DIR) + "/levels/links.tmx";
  std::ifstream in(good);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The copies live elsewhere: point the tileset image at the content folder directly.
  const std::string rel = "../../../content";
  // Only the first occurrence is changed. If the map no longer held this path, find would give
  // npos and replace would throw, which fails the test here.
  text.replace(text.find(rel), rel.size(), NR_CONTENT_DIR);
  struct Case {
    std::string name;
    std::string text;
    std::string expect;
  };
  // Edits a copy, so each case has just its own fault. Text that isn't found makes replace throw,
  // so a case can't quietly test an undamaged map.
  auto replace = [&](const std::string& from, const std::string& to) {
    std::string t = text;
    t.replace(t.find(from), from.size(), to);
    return t;
  };
  const Case cases[] = {
      {"truncated", text.substr(0, text.size() / 2), ""},
      {"unknown prefab", replace("type=\"LinkProbe\"", "type=\"Nobody\""), "Nobody"},
      {"unknown field", replace("name=\"speed\"", "name=\"sped\""), "sped"},
      {"bad link", replace("type=\"object\" value=\"2\"", "type=\"object\" value=\"99\""), "#99"},
      {"layer out of range", replace("value=\"3\"", "value=\"40\""), "layer"},
  };
  const auto dir = std::filesystem::temp_directory_path() / "nr_level_errors";
  std::filesystem::create_directories(dir);
  for (const Case& c : cases) {
    const auto file = (dir / "links.tmx").string();
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before Load opens it. Each case overwrites the same file name, the one looked for in the
    // messages.
    std::ofstream(file) << c.text;
    try {
      Load(file);
      // Reached only when Load didn't throw. It isn't fatal, so the remaining cases still run.
      ADD_FAILURE() << c.name << ": accepted";
    } catch (const ContentError& e) {
      std::string m = e.what();
      EXPECT_NE(m.find("links.tmx"), std::string::npos) << c.name << ": " << m;
      EXPECT_NE(m.find(c.expect), std::string::npos) << c.name << ": " << m;
      EXPECT_EQ(m.find('\n'), std::string::npos) << c.name << ": " << m;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace nr::test
