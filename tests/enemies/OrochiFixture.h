#pragma once
// Orochi's arena (the real prefab) on the flat test map: its borders are plain markers placed by the
// test, and its HUD is switched on as the arena's boss checkpoint would.
#include "EnemyFixture.h"
#include "enemies/OrochiBoss.h"
#include "enemies/OrochiSoul.h"
#include "platform/anim/Animator.h"

namespace nr::test {

class OrochiFixture : public EnemyFixture {
 protected:
  struct Band {
    float outL, inL, inR, outR;
  };

  // The arena with the boss standing on the floor at x; he starts inert (EnemyDead), as placed.
  void SpawnArena(float x, Band band) {
    arena = Spawn("OrochiArena", {x, ground - 0.75f});
    ASSERT_TRUE(arena);
    GameObject* bossObject = arena->FindChild("Orochi");
    ASSERT_TRUE(bossObject);
    boss = bossObject->GetComponent<OrochiBoss>();
    soul = arena->FindChild("Soul")->GetComponent<OrochiSoul>();
    auto marker = [&](const char* name, float mx) {
      GameObject* m = scene().CreateObject(name);
      m->transform().SetPosition({mx, ground, 0});
      return m;
    };
    boss->boderOutL = marker("OutL", band.outL);
    boss->boderInL = marker("InL", band.inL);
    boss->boderInR = marker("InR", band.inR);
    boss->boderOutR = marker("OutR", band.outR);
    arena->FindChild("Hud")->SetActive(true);
    Frames(1);
  }

  // A band far from the hero, so that the boss only patrols.
  static Band FarBand(float x) { return {x - 1, x - 0.5f, x + 0.5f, x + 1}; }

  // The boss fighting at once, without the story or the spirit's summon.
  void Fight() {
    boss->EnemyDead = false;
    Frames(1);
  }

  float BossX() const { return boss->transform().position().x; }
  float BossY() const { return boss->transform().position().y; }
  bool Shown(const char* path) const {
    GameObject* o = arena->FindChild(path);
    return o && o->activeInHierarchy();
  }
  std::string StoryState() { return arena->FindChild("Hud/Story")->GetComponent<Animator>()->stateName(); }

  GameObject* arena = nullptr;
  OrochiBoss* boss = nullptr;
  OrochiSoul* soul = nullptr;
};

}  // namespace nr::test
