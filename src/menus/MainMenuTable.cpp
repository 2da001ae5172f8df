/*
 * Holds the translation rows and applies them to a text widget in place. Translate looks up the
 * widget's current text through Find, adjusts the font size and then replaces the whole text. The
 * English wording is itself the key, so a widget has to hold its authored English text when it is
 * translated. To go from Russian to German, the caller must put the English text and the authored
 * size back first.
 */
#include "menus/MainMenuTable.h"

#include "menus/Language.h"
#include "platform/ui/Text.h"

namespace nr {

namespace {

// First column of a row: kEq wants the whole text to equal the key, kIn accepts the key anywhere
// in the text, and either way the whole text is replaced. Comparison is exact in case and spacing,
// which is why "Loading", "Loading..." and "loading..." each have a row. The two numbers are the
// Russian and the German size change; a row that leaves them out keeps the size. A trailing true
// makes them absolute sizes. Since the first match wins, a short kIn key placed early would take
// texts meant for later rows.
constexpr bool kEq = false, kIn = true;

// clang-format off
const MainMenuRow kMainMenuRows[] = {
    {kEq, "PURCHASED", "ПРИОБРЕТЕН", "GEKAUFT"},
    {kEq, "Buttons Editor", "Редактор Кнопок", "Schaltflächen-Editor", -3, -4},
    {kEq, "God Mode : Off", "Режим бог: выкл", "Gott-Modus: Aus", -2, -2},
    {kEq, "God Mode : On", "Режим бог: вкл", "Gott Modus: An", -2, -2},
    {kEq, "Reduces coll down by 1s", "Уменьшает восстановление на 1с", "Verringert die Abklingzeit um 1s"},
    {kEq, "Disguise duration +1s", "Продолжительность маскировки + 1с", "Tarnungsdauer +1s"},
    {kEq, "IN USE", "ИСПОЛЬЗОВАН", "IN BENUTZUNG"},
    {kEq, "Option A", "Вариант А", "Option A"},
    {kEq, "Time", "Время", "Zeit"},
    {kEq, "loading...", "загрузка...", "Wird geladen..."},
    {kEq, "My Time:", "Мое время:", "Meine Zeit:", -2, -2},
    {kEq, "SOON", "СКОРО", "BALD"},
    {kEq, "STONE ARCHER", "КАМЕННЫЙ ЛУЧНИК", "STEINSCHÜTZE"},
    {kEq, "MAD HORSE", "БЕШЕНЫЙ КОНЬ", "WILDES PFERD"},
    {kEq, "WITCHER", "ВЕДЬМАК", "HEXER"},
    {kEq, "GOLDEN WISDOM", "ЗОЛОТАЯ МУДРОСТЬ", "GOLDENE WEISHEIT"},
    {kEq, "SILVER SAMURAJ", "СЕРЕБРЯНЫЙ САМУРАЙ", "SILBER-SAMURAI"},
    {kEq, "ANCIENT SARCOPHAGUS", "ДРЕВНИЙ САРКОФАГ", "ALTER SARKOPHAG"},
    {kEq, "BULPY WOOD", "ПУЗАТОЕ ПОЛЕНО", "DICKES HOLZ"},
    {kEq, "NIGHT RAVEN", "НОЧНОЙ ВОРОН", "NIGHT RAVEN"},
    {kEq, "FUJIN", "ФУДЗИН", "FUJIN"},
    {kEq, "Enter your name (UNIQUE)", "Введите имя (УНИКАЛЬНОЕ)", "Gib deinen Namen ein (EINZIGARTIG)"},
    {kEq, "Select a category", "Выберите категорию", "Wähle eine Kategorie"},
    {kEq, "Submit My Time:", "Отправить мое время:", "Reiche meine Zeit ein:", -6, -6},
    {kEq, "Quit game", "Выйти из игры", "Verlasse das Spiel", -2, -2},
    {kEq, "Back", "Hазад", "Zurück", -2, -2},
    {kEq, "STATUE SHOP", "МАГАЗИН СТАТУЙ", "STATUE LADEN", -2, -2},
    {kEq, "Submit", "Отправить", "Einreichen"},
    {kEq, "Music : On", "Музыка: вкл", "Musik: An", -2, -2},
    {kEq, "Rate us", "Оцените нас", "Bewerte uns", -2, -2},
    {kEq, "later", "позже", "später"},
    {kEq, "No!", "Нет!", "Nein!"},
    {kEq, "ok let's go!", "ок, вперёд!", "ok, los geht's!"},
    {kEq, "Please rate us", "Пожалуйста, оцените нас", "Bitte bewerte uns", -20, -20},
    {kEq, "BUY", "КУПИТЬ", "KAUFEN"},
    {kEq, "Required       x30", "Требуется     х30", "Angefordert     х30"},
    {kEq, "Play", "Играть", "Spielen"},
    {kEq, "Here you can purchase items and upgrade your abilities",
     "Здесь вы можете купить предметы и улучшить свои способности",
     "Hier kannst du Gegenstände kaufen und deine Fähigkeiten verbessern"},
    {kEq, "Free Gold and Diamonds", "Бесплатное золото и бриллианты", "Kostenfreies Gold und Diamanten", 11, 11, true},
    {kEq, "Leader Board", "Таблица лидеров", "Bestenliste"},
    {kEq, "OK", "ОК", "ОК"},
    {kEq, "DASHATTACK", "РЫВОК", "SPRINTANGRIFF"},
    {kIn, "Dashing forward gives Oruku massive damage to enemies",
     "Стремительная атака Оруку наносит огромный урон врагам,\nв то время как сам становится неуязвимым для их атак.",
     "Das Vorwärtsschießen fügt Orukus Feinden massiven Schaden zu,\nwährend er selbst für ihre Angriffe unverletzlich wird. ",
     -2, -2},
    {kIn, "Most basic weapon of Oruku.",
     "Самое основное оружие Оруку.\nМодернизируя, увеличевает силу сюрикенов.",
     "Grundlegendste Waffe von Oruku.\nDurch das Upgrade wird die Kraft von Shuriken erhöht.", -2, -2},
    {kIn, "Oruku is able to disguise himself as an object",
     "Оруку способен замаскировать себя как объект,\nв течение короткого времени не обнаруживаться врагами.\n"
     "При маскировке не может использовать ни одну из своих способностей.",
     "Oruku kann sich als Objekt verwandeln und \nfür kurze Zeit von Feinden unentdeckt bleiben.\n"
     "Während er verwandelt ist, kann er keine seiner Fähigkeiten einsetzen. ", -2, -2},
    {kIn, "Increase Oruku's life",
     "Увеличивает жизни Оруку.\nДополнительно увеличивает длительность щита.",
     "Verlängert Oruku Leben.\nErhöht zusätzlich die Dauer des Schildes.", -2, -2},
    {kEq, "COSTUME SHOP", "МАГАЗИН КОСТЮМОВ", "KOSTÜM LADEN", 13, 13, true},
    {kEq, "MEDITATION", "МЕДИТАЦИЯ", "MEDITATION"},
    {kEq, "SHURIKENS", "СЮРИКЕНЫ", "SHURIKENS"},
    {kEq, "Loading", "Загрузка", "Laden"},
    {kEq, "Loading...", "Загрузка...", "Laden..."},
    {kEq, "DISGUISE", "МАСКИРОВКА", "TARNUNG"},
    {kEq, "DOJO", "ДОДЗЁ", "DOJO"},
    {kEq, "UPGRADE", "УЛУЧШИТЬ", "VERBESSERN"},
    {kEq, "Username", "Имя игрока", "Benutzername"},
    {kEq, "BEAR TRAPS DISABLE DASHING SKILLS", "МЕДВЕЖЬИ ЛОВУШКИ ОТКЛЮЧАЮТ СТРЕМИТЕЛЬНУЮ АТАКУ",
     "BÄRENFALLEN DEAKTIVIEREN", -4, -4},
    // The desktop menu's own texts.
    {kEq, "Privacy Policy", "Конфиденциальность", "Datenschutz"},
    {kEq, "video not available", "видео недоступно", "video nicht verfügbar"},
    {kEq, "USE", "НАДЕТЬ", "ANLEGEN"},
    {kEq, "UNLOCK", "ОТКРЫТЬ", "FREISCHALTEN"},
};
// clang-format on

}  // namespace

// Scans the table from the top. The result points into the constant table, so it stays valid for
// the whole run and the caller must not free it.
const MainMenuRow* MainMenuTable::Find(const std::string& text) {
  for (const MainMenuRow& row : kMainMenuRows) {
    if (lang::Matches(text, row.english, row.contains)) return &row;
  }
  return nullptr;
}

// For example, "Back" at size 30 becomes size 28 in both languages (30 - 2), while "COSTUME SHOP"
// at size 30 becomes 13 because its row sets the size. When this returns false, neither the text
// nor the size has been touched.
bool MainMenuTable::Translate(Text& text, int language) {
  // English needs no work because the widgets are authored in it. Turning away other values here
  // also lets the choices below treat "not Russian" as German.
  if (language != lang::kRussian && language != lang::kGerman) return false;
  const MainMenuRow* row = Find(text.text);
  if (!row) return false;
  const int size = language == lang::kRussian ? row->russianSize : row->germanSize;
  // Adding is not repeatable on its own, but a second call in the same language does not add
  // twice: the rows with a size change all replace their key with different wording, so the lookup
  // then fails. Rows whose German equals the English, such as "DOJO", have a change of 0.
  if (row->setSize) text.fontSize = size;
  else text.fontSize += size;
  text.text = language == lang::kRussian ? row->russian : row->german;
  return true;
}

}  // namespace nr
