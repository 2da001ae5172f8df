// The hero's health: damage shows on the bar, may go below zero, and flashes the damage image.
#include "CompanionFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "player/PlayerHealth.h"

namespace nr::test {
namespace {

class PlayerHealthTest : public CompanionFixture {
 protected:
  void SetUp() override { Load("health.json"); }
  PlayerHealth* health() { return Get<PlayerHealth>("Hero"); }
  Slider* bar() { return Get<Slider>("Canvas/HealthBar"); }
  Image* flash() { return Get<Image>("Canvas/DamageImage"); }
};

TEST_F(PlayerHealthTest, DamageLowersHealthAndTheBarAndMayGoBelowZero) {
  EXPECT_EQ(health()->currentHealth, 80) << "starts at startingHealth";
  health()->MaxHealth(120);
  EXPECT_EQ(bar()->maxValue, 120.0f);
  EXPECT_EQ(health()->TakeDamage(30), 50);
  EXPECT_EQ(bar()->value(), 50.0f);
  EXPECT_EQ(health()->TakeDamage(70), -20);
  EXPECT_EQ(health()->currentHealth, -20);
  EXPECT_EQ(bar()->value(), 0.0f) << "the bar stops at its minimum";
  EXPECT_EQ(health()->TakeDamage(-25), 5) << "a negative amount heals";
}

TEST_F(PlayerHealthTest, AHitFlashesTheImageForOneFrameThenItFadesOut) {
  Frames(1);
  health()->TakeDamage(10);
  Frames(1);
  EXPECT_EQ(flash()->color, health()->flashColour);
  EXPECT_FALSE(health()->damaged);

  // Each frame moves flashSpeed * dt of the way to transparent white: after one frame of 1/60 s, 1/12.
  Frames(1);
  const Color red = health()->flashColour;
  const float k = 5.0f / 60.0f;
  EXPECT_NEAR(flash()->color.g, red.g + (1 - red.g) * k, 1e-4f);
  EXPECT_NEAR(flash()->color.a, red.a * (1 - k), 1e-4f);
  Frames(120);
  EXPECT_NEAR(flash()->color.g, 1.0f, 1e-3f);
  EXPECT_NEAR(flash()->color.a, 0.0f, 1e-3f) << "the screen is clear again";

  // Damage by message, as weapons and traps deal it, flashes too.
  Find("Hero")->SendMessage("TakeDamage", 5);
  Frames(1);
  EXPECT_EQ(health()->currentHealth, 65);
  EXPECT_EQ(flash()->color, health()->flashColour);
}

}  // namespace
}  // namespace nr::test
