#pragma once
// The main menu's translation table. Each row is keyed by the English text a widget is authored
// with; it matches a widget whose whole text equals the key (or, for four long descriptions, whose
// text contains it), may change the font size for Russian and German, and gives the replacement.
// Rows are tried in order and the first match wins.
#include <string>

namespace nr {

class Text;

struct MainMenuRow {
  bool contains;
  const char* english;
  const char* russian;
  const char* german;
  // Font size changes for Russian and German: added, or the new size when `setSize`.
  int russianSize = 0;
  int germanSize = 0;
  bool setSize = false;
};

class MainMenuTable {
 public:
  // The first row matching `text`, or null.
  static const MainMenuRow* Find(const std::string& text);
  // Applies the first matching row to `text` for `language` (1 or 2); returns whether one matched.
  static bool Translate(Text& text, int language);
};

}  // namespace nr
