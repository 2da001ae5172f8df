// The hub's voice and effect hooks: guards, chances and time-outs.
#include "HubFixture.h"
#include "platform/audio/AudioSource.h"

namespace nr::test {

class HubVoiceTest : public HubFixture {
 protected:
  void SetUp() override { Start(); }
  // Calls `hook` `n` times, a frame apart.
  template <class F>
  void Repeat(int n, F&& hook) {
    for (int i = 0; i < n; ++i) {
      hook();
      Frames(1);
    }
  }
};

TEST_F(HubVoiceTest, AJumpSoonAfterAVoiceIsSilent) {
  struct Case {
    const char* after;
    float quiet;  // seconds of silence the first voice buys
  };
  for (const Case c : {Case{"jump", 2.5f}, Case{"dash", 4.0f}, Case{"checkpoint", 4.0f}}) {
    SCOPED_TRACE(c.after);
    const float before = hub->timeToTalk;
    // The first voice: the jump and the checkpoint voices only play by chance.
    for (int i = 0; i < 60 && hub->timeToTalk == before; ++i) {
      if (std::string(c.after) == "jump") hub->playerJump();
      else if (std::string(c.after) == "dash") hub->playerDashOk(2);
      else hub->playerCheckpointVoice();
      Seconds(c.quiet + 0.1);  // a failed roll leaves everything open
    }
    ASSERT_NE(hub->timeToTalk, before);
    const size_t jumps = Sounds("JumpVoice");
    // Back to just after the voice: quiet for the time it bought.
    hub->timeToTalk = rt().Now() + c.quiet - 0.2f;
    Repeat(10, [&] { hub->playerJump(); });
    EXPECT_EQ(Sounds("JumpVoice"), jumps);
    Seconds(c.quiet);
    Repeat(20, [&] { hub->playerJump(); });
    EXPECT_GT(Sounds("JumpVoice"), jumps) << "open again afterwards";
  }
}

TEST_F(HubVoiceTest, TwoStabHooksWithinThreeSecondsGiveOneVoiceAtMost) {
  Repeat(90, [&] {
    hub->EnemyXienKK();
    hub->EnemyXienKG();
  });
  EXPECT_LE(Sounds("EnemyStab"), 1u) << "1.5 s of hooks";
  Seconds(3.0);
  Repeat(10, [&] { hub->EnemyXienKG(); });
  EXPECT_GE(Sounds("EnemyStab"), 1u);
  const size_t stabs = Sounds("EnemyStab");
  Repeat(10, [&] { hub->EnemyXienKG2(); });
  EXPECT_EQ(Sounds("EnemyDragon"), 1u) << "the dragon has its own time-out";
  Seconds(4.5);
  Repeat(10, [&] { hub->EnemyXienKG2(); });
  EXPECT_EQ(Sounds("EnemyDragon"), 1u) << "silent within 5 s";
  EXPECT_EQ(Sounds("EnemyStab"), stabs);
}

TEST_F(HubVoiceTest, TheDashVoiceIsSilentWhileDyingAndNeverRepeatsTheLastTwo) {
  hub->dieing = true;
  hub->playerDashOk(3);
  EXPECT_EQ(Sounds("DashVoice"), 0u);
  hub->dieing = false;
  std::vector<std::string> clips;
  for (int i = 0; i < 12; ++i) {
    hub->playerDashOk(3);
    Frames(1);
    clips.push_back(LastClip("DashVoice"));
  }
  for (size_t i = 2; i < clips.size(); ++i) {
    EXPECT_NE(clips[i], clips[i - 1]);
    EXPECT_NE(clips[i], clips[i - 2]);
  }
}

TEST_F(HubVoiceTest, EffectHooksPlayOnTheirOwnSources) {
  hub->TingTing();
  hub->EnemyChem();
  hub->EnemyChemK();
  hub->EnemyDeath();
  hub->EnemiesGoBack1();
  hub->playerDinhBayGau();
  hub->SetGiat(Vec3{12, 4, 0});
  Frames(1);
  for (const char* s : {"Ting", "EnemyDeath", "EnemiesGoBack", "BearTrap", "DashVoice", "TrapSnap"})
    EXPECT_EQ(Sounds(s), 1u) << s;
  EXPECT_EQ(Sounds("EnemySlash"), 2u);
  EXPECT_FLOAT_EQ(Find("MainEventLog/TrapSnap")->transform().position().x, 12.0f);
}

}  // namespace nr::test
