// The costume in use dresses the hero in the levels; a costume without drawings, the default one
// and a damaged stored name leave his look as it is.
#include "MenuFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace nr::test {
namespace {

class CostumeLookTest : public MenuFixture {
 protected:
  std::string HeroFrame(const std::string& costume) {
    prefs().DeleteAll();
    prefs().SetString("NinjaInUse", costume);
    LoadScene("Truc1");
    Seconds(1.5);
    GameObject* sprite = scene().FindWithTag("Player")->FindChild("NinjaVisualRoot/ninjaroot/MySpriteOBJ");
    SpriteRenderer* r = sprite ? sprite->GetComponent<SpriteRenderer>() : nullptr;
    return r && r->sprite ? r->sprite->name : "<none>";
  }
};

TEST_F(CostumeLookTest, TheHeroWearsTheCostumeInUse) {
  struct Case {
    const char* costume;
    const char* framePrefix;
  };
  for (const Case c : {Case{"NINJA2", "hero/costume/NINJA2/hero_"}, Case{"NINJA4", "hero/costume/NINJA4/hero_"},
                       Case{"NINJA1", "hero/hero_"}, Case{"NINJA5", "hero/hero_"}, Case{"../NINJA2", "hero/hero_"},
                       Case{"", "hero/hero_"}}) {
    const std::string frame = HeroFrame(c.costume);
    EXPECT_EQ(frame.rfind(c.framePrefix, 0), 0u) << c.costume << ": " << frame;
    EXPECT_EQ(Errors(), 0u) << c.costume;
  }
}

}  // namespace
}  // namespace nr::test
