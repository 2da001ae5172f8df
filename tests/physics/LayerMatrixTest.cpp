// The layer collision matrix: from settings, from a settings file, and changes at run time.
#include <filesystem>
#include <fstream>
#include <functional>

#include "PhysicsFixture.h"
#include "platform/core/ContentError.h"

namespace nr::test {
namespace {

// Drops boxes onto a floor and tells from their final height and recorded callbacks whether a
// layer pair collides. The pair is switched off before the scene exists, or while a box already
// rests on the floor, either by moving the box to another layer or by editing the matrix. The
// later tests write JSON files to the temp directory and check the settings or the one-line error
// that loading gives. The last one passes loaded settings to InstallPhysics and looks for their
// gravity in each scene created afterwards.
TEST_F(PhysicsTest, IgnoredLayerPairsPassThroughEachOther) {
  PhysicsSettings s;
  s.SetLayerCollision(8, 17, false);
  Reset(s);
  TileFloor("Floor", 10, 17);
  GameObject* ghost = DynamicBox("Ghost", {3, 1}, {1, 1}, 8);
  GameObject* solid = DynamicBox("Solid", {6, 1}, {1, 1}, 9);
  Steps(60);
  // The floor is 1 m deep, so below -2 the whole 1 m box has left its underside at -1 behind.
  EXPECT_LT(ghost->transform().position().y, -2.0f);
  EXPECT_TRUE(Log(ghost).log.empty());
  EXPECT_NEAR(solid->transform().position().y, 0.5f, 0.03f);
  // The box spans x 5.5 to 6.5, across the tile seam at 6, yet the floor is one collider and must
  // report a single enter.
  EXPECT_EQ(Log(solid).Count("collision enter"), 1);
}

struct LayerChange {
  const char* name;
  std::function<void(PhysicsTest&, GameObject* box)> change;
};

// Each case ends with the box and the floor on layers that ignore each other, whichever side of
// the rule it changes.
class LayerChangeTest : public PhysicsTest, public ::testing::WithParamInterface<LayerChange> {};

TEST_P(LayerChangeTest, RestingBoxFallsThroughOnceItsLayersNoLongerCollide) {
  PhysicsSettings s;
  // Prepared in advance for the case that moves the box to layer 17; on its first layer, 8, the
  // box still collides with the floor.
  s.SetLayerCollision(17, 0, false);
  Reset(s);
  TileFloor("Floor", 10, 0);
  GameObject* box = DynamicBox("Hero", {5, 0.6f}, {1, 1}, 8);
  Steps(50);
  ASSERT_TRUE(Body(box).IsSleeping());  // a sleeping body must notice too
  ASSERT_NEAR(box->transform().position().y, 0.5f, 0.03f);

  GetParam().change(*this, box);
  Steps(40);
  // 40 steps are 0.8 s, enough to fall about 3 m from 0.5; below -1.5 the box is clear of the
  // floor's underside.
  EXPECT_LT(box->transform().position().y, -1.5f);
  EXPECT_EQ(Log(box).Count("collision exit"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LayerChangeTest,
    ::testing::Values(LayerChange{"ObjectLayer", [](PhysicsTest&, GameObject* box) { box->SetLayer(17); }},
                      LayerChange{"Matrix", [](PhysicsTest&, GameObject* box) {
                        // 8 is the box's layer and 0 the floor's, so only the matrix changes and
                        // both objects keep their layers.
                        Physics2D::IgnoreLayerCollision(box->scene(), 8, 0);
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ObjectBackOnACollidingLayerIsCaughtAgain) {
  PhysicsSettings s;
  s.SetLayerCollision(17, 0, false);
  Reset(s);
  TileFloor("Floor", 10, 0);
  StaticBox("Shelf", {5, -6}, {4, 1}, 0);
  GameObject* box = DynamicBox("Hero", {5, 2}, {1, 1}, 17);
  Steps(45);
  // The box must be wholly below the floor before it changes layer, or it would start colliding
  // while still overlapping it.
  ASSERT_LT(box->transform().position().y, -1.5f);  // fell through the floor
  box->SetLayer(8);
  Steps(60);
  // The shelf's top is at -5.5, so a 1 m box rests at -5. The shelf is on layer 0 too, so without
  // the layer change the box would fall past it.
  EXPECT_NEAR(box->transform().position().y, -5.0f, 0.03f);  // caught by the shelf
}

// ---- the settings file ----

class SettingsFileTest : public ::testing::Test {
 protected:
  // The process id keeps test processes running side by side apart, and the counter keeps the
  // files of one test apart. The unnamed stream closes at the end of its statement, so the text is
  // on disk before the path is returned.
  std::string Write(const std::string& text) {
    std::filesystem::path p = std::filesystem::temp_directory_path() /
                              ("nr_physics_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++) + ".json");
    std::ofstream(p) << text;
    files_.push_back(p);
    return p.string();
  }
  // Cleaning up here also covers a test that stops early at a failed assertion.
  ~SettingsFileTest() override {
    for (auto& f : files_) std::filesystem::remove(f);
  }

 private:
  std::vector<std::filesystem::path> files_;
  int counter_ = 0;
};

TEST_F(SettingsFileTest, ReadsGravityIgnoredPairsAndQueryFlags) {
  PhysicsSettings s = LoadPhysicsSettings(Write(R"({
    "gravity": [0, -20],
    "ignore": [[8, 17], [17, 9]],
    "queriesHitTriggers": false,
    "queriesStartInColliders": false,
    "velocityIterations": 10
  })"));
  EXPECT_EQ(s.gravity, Vec2(0, -20));
  EXPECT_FALSE(s.LayersCollide(8, 17));
  EXPECT_FALSE(s.LayersCollide(17, 8));
  // The file lists this pair as 17, 9; asking in the other order shows that the matrix is
  // symmetric.
  EXPECT_FALSE(s.LayersCollide(9, 17));
  EXPECT_TRUE(s.LayersCollide(8, 9));
  EXPECT_TRUE(s.LayersCollide(17, 17));
  EXPECT_FALSE(s.queriesHitTriggers);
  EXPECT_FALSE(s.queriesStartInColliders);
  EXPECT_EQ(s.velocityIterations, 10);
  // A key that the file leaves out keeps its default.
  EXPECT_EQ(s.positionIterations, 3);
  EXPECT_TRUE(ParsePhysicsSettings("{}", "empty.json").LayersCollide(0, 31));
}

struct BadFile {
  const char* name;
  const char* text;  // null: no file at all
  const char* problem;
};

class BadSettingsFileTest : public SettingsFileTest, public ::testing::WithParamInterface<BadFile> {};

TEST_P(BadSettingsFileTest, ReportsOneLineNamingTheFileAndTheProblem) {
  const BadFile& c = GetParam();
  std::string path = c.text ? Write(c.text) : (std::filesystem::temp_directory_path() / "nr_no_such_settings.json").string();
  try {
    LoadPhysicsSettings(path);
    // FAIL returns from the test, so reaching this line means the bad file loaded without an
    // error. An exception other than ContentError is not caught below and fails the test as well.
    FAIL() << "accepted";
  } catch (const ContentError& e) {
    std::string msg = e.what();
    // With a start position of 0, rfind can match only at the beginning, so the message has to
    // open with the path.
    EXPECT_EQ(msg.rfind(path + ": ", 0), 0u) << msg;
    EXPECT_THAT(msg, ::testing::HasSubstr(c.problem));
    EXPECT_EQ(msg.find('\n'), std::string::npos) << msg;
  }
}

// Entries are counted from 1: in [[8, 17], [8, 32]] the second pair is at fault and the message
// says entry 2. A misspelled key is an error too, not silently skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadSettingsFileTest,
    ::testing::Values(BadFile{"Missing", nullptr, "cannot be opened"},
                      BadFile{"Empty", "", "not valid JSON"},
                      BadFile{"Truncated", "{\"gravity\": [0, -9", "not valid JSON"},
                      BadFile{"NotAnObject", "[1, 2]", "expected a JSON object"},
                      BadFile{"ShortGravity", R"({"gravity": [0]})", "\"gravity\" must be a list of 2 numbers"},
                      BadFile{"TextGravity", R"({"gravity": "down"})", "\"gravity\" must be a list of 2 numbers"},
                      BadFile{"IgnoreNotList", R"({"ignore": 5})", "\"ignore\" must be a list of layer pairs"},
                      BadFile{"LayerTooHigh", R"({"ignore": [[8, 17], [8, 32]]})", "\"ignore\" entry 2 must be a pair of layers from 0 to 31"},
                      BadFile{"LayerNotWhole", R"({"ignore": [[8, 1.5]]})", "\"ignore\" entry 1"},
                      BadFile{"SingleLayer", R"({"ignore": [[8]]})", "\"ignore\" entry 1"},
                      BadFile{"FlagNotBool", R"({"queriesHitTriggers": 1})", "\"queriesHitTriggers\" must be true or false"},
                      BadFile{"ZeroIterations", R"({"velocityIterations": 0})", "\"velocityIterations\" must be a whole number"},
                      BadFile{"UnknownKey", R"({"gravty": [0, -9.81]})", "unknown key \"gravty\""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, InstalledSettingsReachEveryNewScene) {
  PhysicsSettings s = LoadPhysicsSettings(Write(R"({"gravity": [0, -2]})"));
  PrefStore prefs;
  Runtime rt(prefs, 1);
  InstallPhysics(rt, s);
  for (int i = 0; i < 2; ++i) {
    Scene& scene = rt.CreateEmptyScene("S" + std::to_string(i));
    GameObject* go = scene.CreateObject("Falling");
    auto* rb = go->AddComponent<Rigidbody2D>();
    for (int f = 0; f < 50; ++f) rt.Frame(0.02);
    // One second at -2 gives -2; default gravity would give -9.81. The settings were installed
    // once, before either scene existed.
    EXPECT_NEAR(rb->velocity().y, -2.0f, 1e-4f);
  }
}

}  // namespace
}  // namespace nr::test
