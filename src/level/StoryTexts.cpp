/*
 * Swaps the English line held by a Text for its Russian or German version, recognising the line by
 * its words and not by an id. The opening and the ending have separate tables, both searched by
 * the same Apply template. Two small helpers read the stored language and music setting from the
 * preferences.
 */
#include "level/StoryTexts.h"

#include "level/LevelTextTranslator.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "progress/PrefDefaults.h"

namespace nr::story {

namespace {

struct Row {
  const char* english;
  const char* russian;
  const char* german;
  // True matches the English as a fragment anywhere in the text, so a few distinctive words stand
  // for a long line; false demands the exact text.
  bool contains = true;
};

// clang-format off
const Row kOpening[] = {
    {"While spending time in prison",
     "Проводя время в тюрьме, Оруку обнаружил, что его жену только что похитили.",
     "Während der Zeit im Gefängnis hat Oruku herausgefunden, dass seine Frau entführt wurde."},
    {"He decided to break the prison",
     "Он решил сбежать из тюрьмы, освободить жену и убить Фудзина, наполовину человека, наполовину бога.",
     "Er entschied aus dem Gefängnis auszubrechen, seine Frau zu befreien und Fujin - halb Mann, halb Gott, zu töten."},
    {"Oruku, previously fighting",
     "Оруку, ранее сражавшийся с Самураями, но живший с Ниндзями, отправился домой, чтобы найти правду.",
     "Oruku, ehemals Kämpfer der Samuraj, lebte aber mit Ninjas, ging nach Hause um die Wahrheit herauszufinden."},
    {"By arriving home, he found...", "Но придя домой, он обнаружил...", "Zu Hause angekommen, fand er…."},
    {"a message from the kidnapper", "сообщение от похитителя\nНАЙДИ МЕНЯ", "eine Nachricht vom Entführer\nFINDE MICH"},
    {"FUJIN!!! Time to kill this bastard...", "Фудзин!!! Время убить этого ублюдка...", "FUJIN!!! Zeit den Bastard zu töten..."},
    {"Skip", "пропуск", "Überspringen", false},
};

// These fragments must match the scene's English exactly, including case and punctuation, or the
// line stays untranslated.
const Row kEnding[] = {
    {"You took my wife", "Ты забрал мою жену,\nЯ заберу твою жизнь",
     "Du hast mir meine Frau genommen,\nIch werde dir dein Leben nehmen…"},
    {"Do you think it's over.",
     "Ты думаешь что все кончено? ХA-ХA-ХA-ХA!!!\n Война только началась, я возьму твою жену с собой ...\nИ мы снова встретимся в аду.",
     "Du denkst es ist vorbei!? HA-HA-HA-HA!!!\nDer Krieg beginnt erst, ich werde deine Frau mit mir nehmen…..\nUnd wir werden uns in der Hölle wiedersehen…."},
    {"Nooooooo..........", "Неееееееееет....", "Neiiiiiin…..."},
    {"I will find you...", "Я найду тебя...", "Ich werde dich finden…."},
    {"and this time", "и на этот раз\nубью наверняка...", "und dieses Mal werde\nich dich ganz sicher töten…."},
};
// clang-format on

template <size_t N>
bool Apply(const Row (&rows)[N], Text& text, int language) {
  // Any language other than Russian or German leaves the text as it is and returns false.
  const bool russian = language == LevelTextTranslator::kRussian;
  if (!russian && language != LevelTextTranslator::kGerman) return false;
  // The first matching row wins, so a fragment that also occurs in a later row's line would take
  // that line's translation away from it.
  for (const Row& row : rows) {
    // The "Skip" row needs equality: as a fragment it would also replace a longer sentence
    // containing that word.
    const bool hit = row.contains ? text.text.find(row.english) != std::string::npos : text.text == row.english;
    if (!hit) continue;
    // The whole text is replaced, not just the fragment. The English is then gone, so a second
    // call finds no row and returns false.
    text.text = russian ? row.russian : row.german;
    return true;
  }
  return false;
}

}  // namespace

bool TranslateOpening(Text& text, int language) { return Apply(kOpening, text, language); }
bool TranslateEnding(Text& text, int language) { return Apply(kEnding, text, language); }

// English is the default handed over for the "Language" entry.
int StoredLanguage(Scene& scene) { return prefs::CreateInt(scene.runtime().prefs(), "Language", LevelTextTranslator::kEnglish); }

// With no stored entry music counts as on; otherwise only 1 does, the value the hub's MusicOnOff
// writes when switching it on.
bool MusicOn(Scene& scene) { return scene.runtime().prefs().GetInt("MusicOn", 1) == 1; }

}  // namespace nr::story
