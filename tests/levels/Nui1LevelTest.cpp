// The mountains' first level: it loads in the chapter's art, music, snowfall and wind, and a
// scripted player fights a sword soldier, an archer, a swarm and a spear guard, hops a bear trap, a
// beetle's trench and a sinking slab, waits out a storm cloud, takes the three scrolls and reaches
// the gate unhurt.
#include <string>

#include "LevelRunFixture.h"
#include "effects/Snow.h"
#include "effects/WeatherLoop.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/store/PrefStore.h"

namespace nr::test {
namespace {

class Nui1LevelTest : public LevelRunFixture {
 protected:
  Nui1LevelTest() : LevelRunFixture("Nui1") {}
};

TEST_F(Nui1LevelTest, LoadsCleanlyInTheMountainsArtMusicAndWeather) {
  auto* hub = LoadCleanly(35);
  EXPECT_EQ(hub->nextLevel, "Nui2");
  const SpriteRenderer* sky = Get<SpriteRenderer>("Sky");
  ASSERT_TRUE(sky && sky->sprite);
  EXPECT_EQ(sky->sprite->name, "level/nui/bg_nui_0_sky");
  const AudioSource* music = hub->AudioSource_themeMusic.get();
  ASSERT_TRUE(music && music->clip);
  EXPECT_EQ(music->clip->name.rfind("music/nui_theme_", 0), 0u) << music->clip->name;
  EXPECT_TRUE(Get<WeatherLoop>("Decor/SnowFall") && Get<Snow>("Decor/SnowFall"));
  const AudioSource* wind = Get<AudioSource>("Decor/Ambience");
  ASSERT_TRUE(wind && wind->clip);
  EXPECT_TRUE(wind->loop && wind->isPlaying());
}

TEST_F(Nui1LevelTest, AScriptedPlayerFightsThroughTheSnowfieldToTheGate) {
  Start();
  ASSERT_TRUE(ShootFrom(13.5f, {"Enemies/SwordA"})) << "the sword soldier";
  ASSERT_TRUE(RunTo(22.6f));
  ASSERT_TRUE(Hop(29.0f, false, "the first pit"));
  ASSERT_TRUE(RunTo(33.5f));
  ASSERT_TRUE(Hop(40.5f, false, "the bear trap"));
  ASSERT_TRUE(ShootFrom(45.0f, {"Enemies/Archer"})) << "the archer, from beyond his line";
  ASSERT_TRUE(StepTo(62.0f));
  ASSERT_TRUE(Hop(65.5f, false, "up onto the first block"));
  ASSERT_TRUE(StepTo(66.8f));
  ASSERT_TRUE(Hop(72.5f, false, "over the beetle's trench"));
  ASSERT_TRUE(RunTo(81.4f));
  ASSERT_TRUE(Hop(84.0f, false, "down off the block"));
  ASSERT_TRUE(ShootSwarm(84.0f, "Enemies/Swarm")) << "the swarm, asleep";
  ASSERT_TRUE(RunTo(97.6f));
  ASSERT_TRUE(Hop([&] { return Find("Hazards/SinkingGround1")->transform().position().x; }, false,
                  "onto the sinking slab"));
  ASSERT_TRUE(Hop(108.0f, false, "off the sinking slab"));
  ASSERT_TRUE(StepTo(109.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Cloud1/Bolt"); }, "the storm cloud"));
  ASSERT_TRUE(RunTo(117.0f)) << "under the cloud";
  ASSERT_TRUE(ShootFrom(123.5f, {"Enemies/SpearA"})) << "the spear guard";
  ASSERT_TRUE(BreakWithSword("Props/JarScroll"));
  ASSERT_TRUE(RunTo(134.6f));
  ASSERT_TRUE(Hop(140.0f, false, "the last pit"));
  ASSERT_TRUE(StepTo(140.0f));
  ASSERT_TRUE(Hop(142.5f, true, "up to the ledge"));
  ASSERT_TRUE(StepTo(142.5f)) << "the scroll on the ledge";
  ASSERT_TRUE(Hop(146.0f, false, "down from the ledge"));
  ASSERT_TRUE(RunTo(146.5f)) << "to the finish gate";
  Hold(0);
  ExpectWon({"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"});
}

}  // namespace
}  // namespace nr::test
