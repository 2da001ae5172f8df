// The forest's first level: it loads cleanly in its own art and music, and a scripted player gets
// from the start to the finish gate past its bear trap, sprayers, sinking ground, storm cloud, cage,
// blade and the boulder that rolls after him.
#include <string>

#include "LevelRunFixture.h"
#include "level/Checkpoint.h"
#include "level/CongChao.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace nr::test {
namespace {

// Takes the level Rung1, whose name goes to the shared fixture, through a load check and a full
// play-through. The play-through is one script along x: a step starts where the step before it
// left the hero, so steps can't be swapped or dropped on their own. A failed ASSERT returns from
// the test, which keeps a later step from running at the wrong place. The checks after Hold(0) use
// EXPECT, so one missed checkpoint doesn't hide the rest.
class Rung1LevelTest : public LevelRunFixture {
 protected:
  Rung1LevelTest() : LevelRunFixture("Rung1") {}
};

TEST_F(Rung1LevelTest, LoadsCleanlyInTheForestsArtAndMusic) {
  auto* hub = LoadCleanly(16);
  EXPECT_EQ(hub->nextLevel, "Rung2");
  const SpriteRenderer* sky = Get<SpriteRenderer>("Sky");
  ASSERT_TRUE(sky && sky->sprite);
  EXPECT_EQ(sky->sprite->name, "level/rung/bg_rung_0_sky");
  const AudioSource* music = hub->AudioSource_themeMusic.get();
  ASSERT_TRUE(music && music->clip);
  // With a start position of 0, rfind can match only at the first character, so this is a prefix
  // test: any theme clip under that prefix passes, and the clip's own name is printed if it
  // doesn't.
  EXPECT_EQ(music->clip->name.rfind("music/rung_theme_", 0), 0u) << music->clip->name;
}

TEST_F(Rung1LevelTest, AScriptedPlayerGetsFromTheStartToTheFinishGate) {
  Start();
  ASSERT_TRUE(RunTo(9.5f));
  ASSERT_TRUE(Hop(16.5f, false, "the bear trap"));
  ASSERT_TRUE(RunTo(17.0f));
  ASSERT_TRUE(Hop(23.5f, false, "the mossy stone"));
  ASSERT_TRUE(RunTo(28.6f));
  ASSERT_TRUE(Hop(35.0f, false, "the first pit"));
  ASSERT_TRUE(StepTo(41.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Sprayer1/Zone"); }, "the first sprayer"));
  ASSERT_TRUE(RunTo(47.0f));
  ASSERT_TRUE(StepTo(52.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Sprayer2/Zone"); }, "the second sprayer"));
  ASSERT_TRUE(RunTo(58.6f));
  // The target is a callable, not a number, so the ground's x is read when Hop asks for it and not
  // fixed in the script.
  ASSERT_TRUE(Hop([&] { return Find("Hazards/SinkingGround1")->transform().position().x; }, false, "onto the sinking ground"));
  ASSERT_TRUE(Hop(70.5f, false, "off the sinking ground"));
  ASSERT_TRUE(StepTo(76.0f));
  ASSERT_TRUE(WaitOut([&] { return Active("Hazards/Cloud1/Bolt"); }, "the storm cloud"));
  ASSERT_TRUE(RunTo(89.5f)) << "under the cloud and through the orb";
  ASSERT_TRUE(Hop(96.5f, false, "the cage plate"));
  ASSERT_TRUE(RunTo(98.6f));
  ASSERT_TRUE(Hop(105.0f, false, "the third pit"));
  ASSERT_TRUE(RunTo(106.5f));
  ASSERT_TRUE(Hop(113.5f, false, "the saw blade"));
  ASSERT_TRUE(RunTo(128.6f)) << "past the tripwire, the boulder behind";
  ASSERT_TRUE(Hop(134.5f, false, "the last pit"));
  ASSERT_TRUE(RunTo(135.5f)) << "to the finish gate";
  Hold(0);
  for (const char* mark : {"Landmarks/Checkpoint1", "Landmarks/Checkpoint2", "Landmarks/Checkpoint3"})
    EXPECT_TRUE(Get<Checkpoint>(mark)->action) << mark << " was passed";
  EXPECT_TRUE(Get<CongChao>("Landmarks/FinishGate")->sended);
  EXPECT_FALSE(hero->isDieing);
  // The boulder follows the hero and may still be rolling when he is at the gate, so its end is
  // waited for, up to the limit of 4. The empty second callable means nothing is pressed
  // meanwhile.
  EXPECT_TRUE(Until([&] { return Find("Hazards/Boulder1") == nullptr; }, [] {}, 4))
      << "the boulder rolled into its pit and is gone";
}

}  // namespace
}  // namespace nr::test
