#pragma once
// Translates a level scene's fixed texts, which are written in English, into Russian (language 1)
// or German (language 2). Each text gets, in this order:
//   1. the replacement font when it uses "Sickamore" (size -7) and then when it uses
//      "Fighting Spirit 2" (size +5);
//   2. the two long chapter texts, matched by a phrase they contain;
//   3. the first matching entry of the table: the first entries (up to the boss's dialogue) match a
//      text containing their English key, the rest a text equal to it (case matters). Some entries
//      also resize the text's box or change its font size.
// English (and any other language) leaves texts and fonts as they are.
#include <string>

namespace nr {

class Font;
class Text;

class LevelTextTranslator {
 public:
  static constexpr int kEnglish = 0;
  static constexpr int kRussian = 1;
  static constexpr int kGerman = 2;

  LevelTextTranslator(int language, Font* replacementFont) : lang_(language), font_(replacementFont) {}

  void Translate(Text& text) const;

  // The table's translation of `english` (matched as in step 3), or null when no entry matches.
  const char* Lookup(const std::string& english) const;

 private:
  void SwapFont(Text& text) const;
  void TranslateChapterText(Text& text) const;
  void TranslateFromTable(Text& text) const;

  int lang_;
  Font* font_;
};

}  // namespace nr
