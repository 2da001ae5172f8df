// Every text of every scene in the build list fits its rectangle in English, Russian and German:
// each scene starts in the language (so its translation pass has run) and each text, shown or
// hidden, is laid out as it is drawn (best fit and wrapping applied) and measured against its box.
#include <sstream>

#include "MenuFixture.h"
#include "platform/core/BuildList.h"
#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"

namespace nr::test {
namespace {

class TextFitTest : public MenuFixture, public ::testing::WithParamInterface<int> {};

TEST_P(TextFitTest, EveryTextOfEverySceneFitsItsBox) {
  const int language = GetParam();
  const Font* defaultFont = rt().resources().Get<Font>("Default");
  ASSERT_NE(defaultFont, nullptr);
  std::vector<std::string> names;
  for (const auto& [index, entry] : rt().buildList().entries()) names.push_back(entry.name);
  ASSERT_GE(names.size(), 3u);
  for (const std::string& name : names) {
    prefs().DeleteAll();
    Returning();
    prefs().SetInt("Language", language);
    LoadScene(name);
    Frames(1);
    std::vector<Text*> texts;
    Text::CollectAll(scene(), texts);
    for (Text* text : texts) {
      const auto* box = text->GetComponent<RectTransform>();
      if (!box || text->text.empty()) continue;
      const Vec2 size = text->LaidOutSize(defaultFont);
      const Rect r = box->rect();
      std::ostringstream where;
      where << name << " (language " << language << ") " << text->gameObject().Path() << " \"" << text->text << "\": "
            << size.x << " x " << size.y << " in " << r.w << " x " << r.h;
      EXPECT_LE(size.x, r.w + 1) << where.str();
      EXPECT_LE(size.y, r.h + 1) << where.str();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFitTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace nr::test
