/*
 * Replaces a text's English wording, and where needed its font, size and box, using phrases and
 * tables held in memory. Translate is the entry for a whole Text: it checks the language, then
 * runs the font swap, the chapter texts and the table in that order on the same object. The size
 * changes are relative and add up over these steps. Lookup uses the same table but only returns a
 * string and changes nothing.
 */
#include "level/LevelTextTranslator.h"

#include "platform/ui/Font.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace nr {

namespace {

// Contains suits long texts, where a distinctive phrase is enough. Equals suits short labels: "on"
// also occurs inside "continue", so a substring match would catch unrelated texts.
enum class Match { Contains, Equals };

// One row of the table. Rows may stop after the German text; the remaining members then keep their
// defaults, which mean no resize and no size change.
struct Entry {
  Match match;
  const char* english;
  const char* russian;
  const char* german;
  float boxWidth = 0, boxHeight = 0;  // resize the text's box when non-zero
  bool germanOnlyResize = false;
  int sizeChange = 0;
};

// clang-format off
const Entry kTable[] = {
    {Match::Contains, "While you being in prison",
     "Пока вы находились в тюрьме, Фудзин, наполовину человек, наполовину Бог, пришел на землю и похитил вашу жену, найдите её и убейте его.",
     "Während du im Gefängnis warst, kam Fujin, halb Mann halb Gott, auf die Erde und hat deine Frau entführt. Finde sie und und töte ihn."},
    {Match::Contains, "Shield protects you from enemy attacks",
     "Щит защищает вас от вражеских атак и ловушек. Тем не менее, вы по-прежнему уязвимы для физических ловушек.",
     "Das Schutzschild schützt dich vor feindlichen Angriffen und natürlichen Fallen. Dennoch bist du immer noch angreifbar durch physische Fallen."},
    {Match::Contains, "Disguise skill lets you transform into",
     "Умение маскироваться позволяет вам превратиться в объект, который не обнаруживается врагами. Используйте его, когда ситуация становится сложной.",
     "Mit der Tarnungsfähigkeit kannst du dich in ein Objekt verwandeln, welches von den Feinden nicht erkannt wird. Nutze es, wenn du in Schwierigkeiten bist."},
    {Match::Contains, "Vaults are marked with a knife on the door.",
     "Хранилища отмечены ножом на двери. Взломайте хранилища, чтобы собрать непредвиденные предметы.",
     "Höhlen sind mit einem Messer an der Tür markiert. Breche in eine Höhle ein und sammel unerwartete Gegenstände."},
    {Match::Contains, "Dash through enemies and instantly kill them",
     "Прорвитесь сквозь врагов и мгновенно убейте их", "Presche in die Feinde und töte sich somit."},
    {Match::Contains, "Use shurikens to attack enemies",
     "Используйте сюрикены для атаки врагов", "Nutze Wurfsterne um die Feine anzugreifen."},
    {Match::Contains, "COLLECT ANCIENT SCROLLS TO UNLOCK NEXT",
     "СОБЕРИТЕ ДРЕВНИЕ СВИТКИ, ЧТОБЫ РАЗБЛОКИРОВАТЬ СЛЕДУЮЩУЮ КАРТУ. НЕКОТОРЫЕ СВИТКИ ХОРОШО СПРЯТАНЫ И ИХ ТРУДНО НАЙТИ. СМОТРИТЕ В ОБА.",
     "SAMMEL ANTIKE SCHRIFTROLLEN UM DIE NÄCHSTE KARTE ZU ÖFFNEN. EINIGE SCHRIFTROLLEN SIND GUT VERSTECKT UND HART ZU BEKOMMEN. HALTE DEINE AUGEN OFFEN."},
    {Match::Contains, "THE HARD PATH TO FREEDOM IS VERY TRICKY",
     "ТЯЖЕЛЫЙ ПУТЬ К СВОБОДЕ ОЧЕНЬ ЖЕСТОК. НА ВАШЕМ ПУТИ ВЫ ВСТРЕТИТЕ СМЕРТЕЛЬНЫЕ ЛОВУШКИ. УЗНАЙТЕ КАК ОНИ РАБОТАЮТ И ИЗБЕГАЙТЕ ИХ.",
     "DER HARTE WEG ZUR FREIHEIT IST SEHR SCHWIERIG. AUF IHREM WEG WERDEN SIE TOTEN SPUREN BEGEGNEN. LERNEN SIE, WIE SIE ARBEITEN UND VERMEIDEN SIE SIE."},
    {Match::Contains, "FLYING DRAGONS ARE CARRYING HEALTH",
     "ЛЕТАЮЩИЕ ДРАКОНЫ НЕСУТ ШАРЫ  ЗДОРОВЬЯ ИЛИ ЗАЩИТЫ. ДРАКОН ВЫПУСКАЕТ ШАРЫ, ЕСЛИ В НЕГО ПОПАЛИ.",
     "FLIEGENDE DRACHEN TRAGEN GESUNDHEITS- ODER SCHUTZKUGELN. DER DRACHE LÄSST DIE KUGELN FALLEN, WENN ER ABGESCHOSSEN WIRD."},
    {Match::Contains, "video not", "видео недоступно", "video nicht verfügbar"},
    // The boss's intro dialogue on the mountain top.
    {Match::Contains, "So the prison could not hold you", "Значит, тюрьма не смогла удержать тебя, Оруку.",
     "Das Gefängnis konnte dich also nicht halten, Oruku."},
    {Match::Contains, "Where is my wife, Orochi?", "Где моя жена, Орочи?", "Wo ist meine Frau, Orochi?"},
    {Match::Contains, "Fujin took her far beyond your reach",
     "Фудзин унёс её туда, где тебе её не достать. Эта гора станет твоей могилой!",
     "Fujin hat sie weit fortgebracht, wo du sie nie erreichst. Dieser Berg wird dein Grab!"},
    {Match::Contains, "Then I will climb over yours.", "Тогда я пройду по твоей.", "Dann steige ich über deines."},
    {Match::Equals, "Watch ads", "Смотреть рекламу", "anzeigen ansehen"},
    {Match::Equals, "Main menu", "Главное меню", "Hauptmenü"},
    {Match::Equals, "continue", "Продолжить", "fortsetzen"},
    {Match::Equals, "home", "На главную", "das Heim"},
    {Match::Equals, "background music", "фоновая музыка", "Hintergrundmusik"},
    {Match::Equals, "next level", "следующий уровень", "nächste stufe"},
    {Match::Equals, "resume", "продолжить", "fortsetzen"},
    {Match::Equals, "settings", "настройки", "die einstellungen", 200, 45, true},
    {Match::Equals, "restart", "перезагрузить", "neu starten"},
    {Match::Equals, "ok", "ок", "Ok"},
    {Match::Equals, "on", "вкл", "An"},
    {Match::Equals, "You can double jump", "Вы можете сделать двойной прыжок", "Sie können doppelt springen"},
    {Match::Equals, "loading...", "загрузка...", "Wird geladen..."},
    {Match::Equals, "loading", "загрузка", "Wird geladen"},
    {Match::Equals, "critical", "критический", "kritisch"},
    {Match::Equals, "Not enough gold", "Не хватает золота", "Nicht genug Gold"},
    {Match::Equals, "level completed", "уровень пройден", "Level geschafft", 0, 0, false, -12},
    {Match::Equals, "game over", "игра окончена", "spiel ist aus"},
    {Match::Equals, "master volume", "громкость", "hauptlautstärke"},
    {Match::Equals, "Pause", "Пауза", "Pause"},
    {Match::Equals, "Get more lives", "Получи больше жизней", "Erhalte mehr Leben"},
    {Match::Equals, "Get more l", "Получи больше жизней", "Erhalte mehr Leben", 255, 80},
    {Match::Equals, "ives", "", ""},
    {Match::Equals, "OROCHI", "ОРОЧИ", "OROCHI"},
    {Match::Equals, "ORUKU", "ОРУКУ", "ORUKU"},
    {Match::Equals, "You have died 9999 times", "Вы умерли 9999 раз", "Du bist 9999 mal gestorben"},
    // The lessons of the first levels.
    {Match::Equals, "Hold right to run", "Удерживайте кнопку вправо, чтобы бежать", "Halte rechts gedrückt, um zu laufen"},
    {Match::Equals, "Tap jump to leap over obstacles", "Нажмите прыжок, чтобы перепрыгнуть препятствия",
     "Tippe auf Springen, um über Hindernisse zu springen"},
    {Match::Equals, "Jump against a wall, then jump again to spring off it",
     "Прыгните на стену, затем прыгните снова, чтобы оттолкнуться от неё",
     "Springe an eine Wand und springe erneut, um dich von ihr abzustoßen"},
    {Match::Equals, "Strike with the sword to break barrels and jars", "Бейте мечом, чтобы разбивать бочки и кувшины",
     "Schlage mit dem Schwert, um Fässer und Krüge zu zerbrechen"},
};

// Both chapter keys are searched for as part of the text, so the wording around them may vary, but
// the phrase itself must match exactly, including case.
const char* const kCheckpointChapterKey = "IN THIS CHAPTER YOU CAN USE NEW";
const char* const kCheckpointChapterRu =
    "В ЭТОЙ ГЛАВЕ ВЫ МОЖЕТЕ ИСПОЛЬЗОВАТЬ НОВУЮ СПОСОБНОСТЬ, КОНТРОЛЬНАЯ ТОЧКА. ВЫ МОЖЕТЕ ПОСТАВИТЬ ЕЁ ЛЮБОЕ ВРЕМЯ. "
    "СПОСОБНОСТЬ ИСПОЛЬЗУЕТ ЗОЛОТО И АЛМАЗЫ.";
const char* const kCheckpointChapterDe =
    "IN DIESEM KAPITEL KANNST DU NEUE FÄHIGKEITEN NUTZEN, DEN KONTROLLPUNKT. DIESE FÄHIGKEIT KOSTET DICH GOLD UND "
    "DIAMANTEN.";

const char* const kNewTrapsChapterKey = "THIS CHAPTER INCLUDE NEW TRAPS, ENEMIES AND WEAPONS";
// Each array holds exactly 7 lines, the length JoinChapterLines takes; the first two are the
// heading and the other five are set apart by blank lines.
const char* const kNewTrapsRu[7] = {
    "В ЭТОЙ ГЛАВЕ ВКЛЮЧЕНЫ НОВЫЕ ЛОВУШКИ, ВРАГИ И ОРУЖИЕ.",
    "ЗДЕСЬ НЕКОТОРЫЕ ИЗ НИХ:",
    "1. НОВОЕ ОРУЖИЕ, МЕЧ.",
    "2.КРАСНЫХ ДРАКОНОВ МОЖНО УБИТЬ ТОЛЬКО МЕЧОМ.",
    "3.НЕ ПРИБЛИЖАЙТЕСЬ К ЧЕРНОЙ ДЫРЕ, ОНА ЗАТЯНЕТ ВАС.",
    "4.ЖИЗНЕННЫЕ ШАРЫ ДАЮТ ВАМ СИЛУ.",
    "5.ОБРАТИТЕ ВНИМАНИЕ НА АРБАЛЕТЫ, ИХ СТРЕЛЫ ПОЧТИ НЕВИДИМЫ.",
};
const char* const kNewTrapsDe[7] = {
    "DIESES KAPITEL ENTHÄLT NEUE FÄLLE, FEINDE UND WAFFEN.",
    "HIER SIND EINIGE WICHTIG:",
    "1. NEUE WAFFE, SCHWERT.",
    "2. DIE ROTEN DRACHEN KÖNNEN NUR MIT DEM SCHWERT GETÖTET WERDEN.",
    "3. NÄHERN SIE SICH NICHT DEM SCHWARZEN LOCH, ES SAUGT SIE AN.",
    "4. LIFE ORBS GEBEN IHNEN MACHT, WENN SIE SIE VERLOREN HABEN.",
    "5. ACHTUNG AUF CROSSBOWS, IHRE PFEILE SIND FAST UNSICHTBAR.",
};
// clang-format on

bool Matches(const Entry& e, const std::string& text) {
  // Both kinds of match are case-sensitive: "Continue" does not match the key "continue".
  return e.match == Match::Contains ? text.find(e.english) != std::string::npos : text == e.english;
}

// The first matching row wins, so a row with a broad Contains key hides any later row that would
// match the same text. The result points into the constant table and stays valid for the whole
// run.
const Entry* FindEntry(const std::string& text) {
  for (const Entry& e : kTable)
    if (Matches(e, text)) return &e;
  return nullptr;
}

// A text without a font matches no name, so the swap leaves it alone.
bool FontNamed(const Text& t, const char* name) { return t.font && t.font->name == name; }

// Line 1, a newline, line 2, then every further line after a blank line.
std::string JoinChapterLines(const char* const (&lines)[7]) {
  std::string out = lines[0];
  out += "\n";
  out += lines[1];
  // The bound repeats the array length in the parameter type. Adding a line means changing both
  // language arrays, the parameter and this bound together.
  for (int i = 2; i < 7; ++i) {
    out += "\n\n";
    out += lines[i];
  }
  return out;
}

}  // namespace

const char* LevelTextTranslator::Lookup(const std::string& english) const {
  // The choice below treats whatever is not Russian as German, so other languages must be turned
  // away first.
  if (lang_ != kRussian && lang_ != kGerman) return nullptr;
  const Entry* e = FindEntry(english);
  if (!e) return nullptr;
  // Points to a string constant, so the caller has nothing to free. The two chapter texts are not
  // in the table and are not found here.
  return lang_ == kRussian ? e->russian : e->german;
}

void LevelTextTranslator::Translate(Text& text) const {
  // The steps below test only for Russian and take everything else as German; without this check
  // an English level would come out in German.
  if (lang_ != kRussian && lang_ != kGerman) return;
  SwapFont(text);
  TranslateChapterText(text);
  TranslateFromTable(text);
}

// The replacement font needs its own size to fit: a "Sickamore" text of size 40 becomes 33, a
// "Fighting Spirit 2" text of size 40 becomes 45. The second test reads the font as the first one
// left it.
void LevelTextTranslator::SwapFont(Text& text) const {
  if (FontNamed(text, "Sickamore")) {
    text.font = font_;
    text.fontSize -= 7;
  }
  if (FontNamed(text, "Fighting Spirit 2")) {
    text.font = font_;
    text.fontSize += 5;
  }
}

// Handles the two texts kept outside the table. Once the first replacement is made, the English
// key of the second is gone, so at most one of them applies to a text.
void LevelTextTranslator::TranslateChapterText(Text& text) const {
  const bool ru = lang_ == kRussian;
  if (text.text.find(kCheckpointChapterKey) != std::string::npos)
    text.text = ru ? kCheckpointChapterRu : kCheckpointChapterDe;
  if (text.text.find(kNewTrapsChapterKey) != std::string::npos) {
    // The long list is set smaller to make room, by 2 in Russian and by 3 in German. This comes on
    // top of the font swap: a German text that was in "Fighting Spirit 2" ends at +5 - 3 = +2.
    text.fontSize += ru ? -2 : -3;
    text.text = JoinChapterLines(ru ? kNewTrapsRu : kNewTrapsDe);
  }
}

// Runs last and searches the text as the earlier steps left it. A text with no matching row keeps
// its wording, though its font may already have been swapped.
void LevelTextTranslator::TranslateFromTable(Text& text) const {
  const Entry* e = FindEntry(text.text);
  if (!e) return;
  const bool ru = lang_ == kRussian;
  text.text = ru ? e->russian : e->german;
  // Added to the font swap's change: "level completed" in "Sickamore" loses 7 there and 12 here,
  // 19 in all.
  text.fontSize += e->sizeChange;
  // The width decides whether the box is resized, so a row that sets a height needs a width too.
  // "settings" becomes 200 by 45 in German only, while "Get more l" becomes 255 by 80 in both
  // languages.
  if (e->boxWidth > 0 && (!e->germanOnlyResize || !ru))
    if (auto* rect = text.GetComponent<RectTransform>()) {
      // Axis 0 takes the width and axis 1 the height. A text without a RectTransform skips the
      // resize but keeps its new wording and size.
      rect->SetSizeWithCurrentAnchors(0, e->boxWidth);
      rect->SetSizeWithCurrentAnchors(1, e->boxHeight);
    }
}

}  // namespace nr
