// The cellar door: two hits break it, a golden blow or a blast at once, and a broken door is inert.
#include <vector>

#include "CompanionFixture.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/SpriteRenderer.h"
#include "player/HamMo.h"

namespace nr::test {
namespace {

// The tests send the door the messages that attacks would send and inspect what is left of it in
// the scene. Messages go through SendMessage by name, so they also check that the door answers to
// those names. Broken() gives the overall verdict, and Errors() shows whether handling a message
// logged an error.
class HamMoTest : public CompanionFixture {
 protected:
  void SetUp() override { Load("door.json"); }
  GameObject* door() { return Find("Door1"); }
  bool Broken() {
    // All four signs must hold together: the door piece and the cover gone, the collider off and
    // the animator in its broken state. A half-broken door therefore counts as unbroken.
    return scene().FindByPath("Door1/Door") == nullptr && scene().FindByPath("Cover") == nullptr &&
           !door()->GetComponent<Collider2D>()->enabled() && door()->GetComponent<Animator>()->IsInState("Broken");
  }
  size_t Errors() {
    size_t n = 0;
    for (const auto& e : rt().events().events()) n += e.value("kind", "") == "error";
    return n;
  }
};

TEST_F(HamMoTest, MessagesCrackOrBreakTheDoor) {
  struct Case {
    std::vector<std::string> messages;
    bool broken;
  };
  const Case cases[] = {
      {{"Hit"}, false}, {{"Hit", "Hit"}, true}, {{"Hit2"}, true}, {{"Exp"}, true}, {{"Hit", "Hit", "Hit"}, true},
      {{"Hit2", "Hit"}, true}, {{"DashOver"}, false},
  };
  for (const Case& c : cases) {
    Load("door.json");
    std::string name;
    for (const std::string& m : c.messages) {
      name += m + " ";
      // These two messages carry no argument, while the hits carry a point.
      if (m == "Exp" || m == "DashOver") door()->SendMessage(m);
      else door()->SendMessage(m, Vec2{2, 1});
      Frames(1);
    }
    EXPECT_EQ(Broken(), c.broken) << name;
    // Rows such as Hit2 then Hit strike a door that is already broken, which must pass without an
    // error event.
    EXPECT_EQ(Errors(), 0u) << name;
  }
}

TEST_F(HamMoTest, TheFirstHitShowsTheCrackedDoor) {
  Frames(1);
  auto* sprite = Get<SpriteRenderer>("Door1/Door");
  const Sprite* closed = sprite->sprite;
  door()->SendMessage("Hit", Vec2{2, 1});
  // hp reads 2 here, yet the table above shows one more Hit breaking the door, so it is not the
  // number of hits left.
  EXPECT_EQ(Get<HamMo>("Door1")->hp, 2);
  EXPECT_NE(sprite->sprite, closed);
  EXPECT_EQ(sprite->sprite, Get<HamMo>("Door1")->cuaHam1);
}

TEST_F(HamMoTest, ABrokenDoorNoLongerBlocksOrCatchesHits) {
  Frames(1);
  // Finding the collider here first gives the empty result after the blow its meaning.
  EXPECT_EQ(Physics2D::OverlapPoint(scene(), {2, 1}), door()->GetComponent<Collider2D>());
  door()->SendMessage("Hit2", Vec2{2, 1});
  Steps(2);
  EXPECT_EQ(Physics2D::OverlapPoint(scene(), {2, 1}), nullptr) << "nothing can strike it any more";
}

}  // namespace
}  // namespace nr::test
