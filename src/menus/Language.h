#pragma once
// The three languages of every text, as stored under "Language", and the fonts that replace the
// scene font for the two that need other letters.
#include <string>

namespace nr::lang {

inline constexpr int kEnglish = 0;
inline constexpr int kRussian = 1;
inline constexpr int kGerman = 2;
inline constexpr int kCount = 3;

inline constexpr const char* kRussianFont = "Kashima";
inline constexpr const char* kGermanFont = "Neu";
// The menus' authored font, the one that gives way to the language's font.
inline constexpr const char* kSceneFont = "Sickamore";

// The drop-down's own option texts, which a language change leaves alone.
inline bool IsOptionText(const std::string& s) { return s == "English" || s == "Русский" || s == "Deutsche"; }

// A table row's English key against a widget's text: the whole text, or anywhere in it.
inline bool Matches(const std::string& text, const char* key, bool contains) {
  return contains ? text.find(key) != std::string::npos : text == key;
}

// Picks one of three texts by language; any other index gives null.
inline const char* Pick(int language, const char* en, const char* ru, const char* de) {
  switch (language) {
    case kEnglish: return en;
    case kRussian: return ru;
    case kGerman: return de;
    default: return nullptr;
  }
}

}  // namespace nr::lang
