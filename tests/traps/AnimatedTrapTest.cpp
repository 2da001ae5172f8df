// The animated and drop traps: the sprung trap's trigger, the sound gates of the blade, flame-jet and
// fire-vent traps, the drop trap's tripwire and its pieces falling through a kill zone, and the
// pumpkin-head scenery.
#include "TrapFixture.h"
#include "enemies/DauBiNgo.h"
#include "enemies/Trap1.h"
#include "enemies/Trap2.h"
#include "enemies/Trap2Childrent.h"
#include "enemies/Trap3.h"
#include "enemies/Trap6.h"
#include "enemies/Trap7.h"
#include "platform/fx/ParticleSystem.h"
#include "platform/physics/Collision2D.h"

namespace nr::test {

// Each test builds traps near the hero, hands them their sounds, particles and child points, and
// runs a few frames so that they start. The hero is then teleported to trip a trap, or the trap's
// own method is called directly, and the result is read from what plays, what is active and what
// still exists. Tests with several cases call Start for each one, so nothing built for one case
// counts in the next.
class AnimatedTrapTest : public TrapFixture {};

TEST_F(AnimatedTrapTest, TheSoundsOfTheBladeJetsAndVentRunOnlyWithinTwentyUnits) {
  struct Case {
    const char* name;
    float dx;
    bool plays;
  };
  // The two distances lie just either side of the gate, with trap and hero at the same height, so
  // only the sideways distance decides.
  for (const Case& c : {Case{"twenty units off", 19.9f, true}, Case{"farther", 20.5f, false}}) {
    SCOPED_TRACE(c.name);
    Start();
    const Vec2 at = Pos() + Vec2{c.dx, 0};
    auto* blade = Trap<Trap3>("Blade", at);
    blade->trap3AudioSource = Sound(blade->gameObject());
    auto* jets = Trap<Trap6>("Jets", at);
    jets->trap6AudioSource = Sound(jets->gameObject());
    GameObject* jet = Box("JetTemplate", {0, -20}, {});
    // The template is switched off so that it neither shows nor counts as a spawned jet itself.
    jet->SetActive(false);
    jets->TiaLua = jet;
    jets->vec3 = {Child(jets->gameObject(), "A", {-1, 0}), Child(jets->gameObject(), "B", {1, 0}),
                  Child(jets->gameObject(), "C", {2, 0})};
    auto* vent = Trap<Trap7>("Vent", at);
    vent->trap7AudioSource = Sound(vent->gameObject());
    auto* flames = Child(vent->gameObject(), "Flames")->AddComponent<ParticleSystem>();
    flames->Stop();
    vent->TiaLua = flames;
    vent->Up = Child(vent->gameObject(), "Up", {0, 0.5f});
    Frames(2);
    // The jets and the vent sound only when these methods are called; the blade gets no call and
    // must start its sound from its own frames.
    jets->Trap6PlaySound();
    vent->Trap7PlaySound();
    Frames(1);
    EXPECT_EQ(blade->trap3AudioSource->isPlaying(), c.plays);
    EXPECT_EQ(jets->trap6AudioSource->isPlaying(), c.plays);
    EXPECT_EQ(vent->trap7AudioSource->isPlaying(), c.plays);
    EXPECT_EQ(flames->isPlaying(), c.plays);
    int spawned = 0;
    // Copies are recognised by the template's name within theirs, and activeSelf leaves out the
    // template. Three points were given but two jets are expected, so the third point must stay
    // empty.
    for (GameObject* o : scene().objects()) spawned += o->name().find("JetTemplate") != std::string::npos && o->activeSelf();
    EXPECT_EQ(spawned, c.plays ? 2 : 0) << "one jet at each of the first two points";
    if (c.plays) {
      // The flames were made at the vent's own height and Up is 0.5 above it, so equal heights
      // show that the flames were moved.
      EXPECT_NEAR(flames->transform().position().y, vent->Up->transform().position().y, 1e-4f);
      // Going 10 units left widens the gap from 19.9 to 29.9, well past the gate.
      Teleport({Pos().x - 10, Pos().y});
      Frames(2);
      EXPECT_FALSE(blade->trap3AudioSource->isPlaying()) << "the blade falls silent as he leaves";
    }
  }
}

TEST_F(AnimatedTrapTest, TheSprungTrapFiresItsActionWhenTheHeroEntersAndItsEventRaisesDust) {
  Start();
  auto* trap = Trap<Trap1>("Sprung", Pos() + Vec2{1.5f, 0}, {0.6f, 1});
  trap->gameObject().AddComponent<Animator>()->controller = rt().resources().Get<AnimatorController>("trap_sprung");
  trap->Trap1Sound = Sound(trap->gameObject());
  auto* dust = Child(trap->gameObject(), "Dust")->AddComponent<ParticleSystem>();
  dust->Stop();
  trap->Dust = dust;
  trap->vec3 = Child(trap->gameObject(), "DustPoint", {0, -0.5f});
  // The trap gets a frame with the hero still outside its box, which spans 1.2 to 1.8 units ahead,
  // so the teleport counts as an entry.
  Frames(1);
  Teleport({Pos().x + 1.5f, Pos().y});
  Steps(2);
  EXPECT_TRUE(trap->anim->IsInState("Spring"));
  trap->PlaySoundTrap1();
  EXPECT_TRUE(trap->Trap1Sound->isPlaying());
  EXPECT_TRUE(dust->isPlaying());
  // DustPoint is half a unit below the trap, where the dust was not to begin with.
  EXPECT_NEAR(dust->transform().position().y, trap->vec3->transform().position().y, 1e-4f);
}

TEST_F(AnimatedTrapTest, ATripwireSwitchesItsPiecesOnAndGoesAndAPieceFallsThroughAKillZone) {
  Start();
  auto* wire = Trap<Trap2>("Wire", Pos() + Vec2{1.5f, 0}, {0.3f, 2});
  GameObject* pieces = Box("Pieces", Pos() + Vec2{4, 5}, {0.8f, 0.8f}, false, 12);
  pieces->AddComponent<Rigidbody2D>();
  auto* piece = pieces->AddComponent<Trap2Childrent>();
  piece->trap2Sound = Sound(*pieces);
  pieces->SetActive(false);
  wire->mainTrap = pieces;
  // A Ref turns false once its object is destroyed, so it can be tested after the removal, when a
  // plain pointer would dangle.
  Ref<GameObject> wireObject = &wire->gameObject();
  Frames(1);
  Teleport({Pos().x + 1.5f, Pos().y});
  Steps(2);
  EXPECT_TRUE(pieces->activeSelf());
  // 4.8 s and then 0.3 s more put the two checks either side of the 5 s mark.
  Seconds(4.8);
  EXPECT_TRUE(wireObject);
  Seconds(0.3);
  EXPECT_FALSE(wireObject) << "removed 5 s after it was tripped";

  GameObject* zone = Box("Zone", Pos() + Vec2{8, 0}, {1, 1});
  zone->SetTag("KillZone");
  Ref<GameObject> pieceRef = pieces;
  // The sound is started first, as otherwise its silence after the contact would prove nothing.
  piece->trap2Sound->Play();
  // The contact is reported by hand, so the piece need not really fall onto the zone, which stands
  // 8 units away.
  piece->OnCollisionEnter2D(Collision2D{.gameObject = zone});
  EXPECT_TRUE(pieces->GetComponent<BoxCollider2D>()->isTrigger()) << "it falls through";
  EXPECT_FALSE(piece->trap2Sound->isPlaying());
  Seconds(1.1);
  EXPECT_FALSE(pieceRef);
}

TEST_F(AnimatedTrapTest, ThePumpkinHeadsShowOnlyWithAPumpkinDisguise) {
  for (const char* shape : {"bienhinh_bingo", "bienhinh_bingo2", "bienhinh_goccay"}) {
    SCOPED_TRACE(shape);
    // The disguise is stored before Start, so it is already in place when the map loads and the
    // heads run their first frame.
    prefs().SetString("TransInUse", shape);
    Start();
    GameObject* scarecrows = Box("Scarecrows", Pos(), {});
    auto* heads = scarecrows->AddComponent<DauBiNgo>();
    heads->dauThuong = Child(*scarecrows, "Plain");
    heads->dauBiNgo = Child(*scarecrows, "Pumpkins");
    Frames(1);
    const bool pumpkin = std::string(shape) != "bienhinh_goccay";
    EXPECT_EQ(heads->dauBiNgo->activeSelf(), pumpkin);
    EXPECT_EQ(heads->dauThuong->activeSelf(), !pumpkin);
  }
}

}  // namespace nr::test
