/*
 * Translates the texts of a scene in place, once, when the component starts. Start reads the
 * stored language, leaves at once for English, and otherwise hands each collected text to
 * Translate, which goes down kInSceneRows from the top and replaces the whole text at a match.
 * Rows are found by their English wording, so a phrase changed in a scene needs the same change in
 * its row.
 */
#include "menus/bbb.h"

#include <vector>

#include "menus/Language.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "progress/PrefDefaults.h"

namespace nr {

namespace {

// One phrase and its replacements. A replacement may be empty to blank a label: the "Get more l"
// row carries the full sentence and a new box, and the "ives" row empties the label with the rest
// of the words.
struct InSceneRow {
  bool contains;
  const char* english;
  const char* russian;
  const char* german;
  Vec2 box{};        // the text's new box, when not zero
  int sizeChange = 0;
};

// A kHas row needs just a fragment of the label, which suits the long story lines; a kIs row has
// to match the label as a whole.
constexpr bool kHas = true, kIs = false;
constexpr int kContinuingRows = 1;  // matching the first row goes on with the rows after it

// clang-format off
const InSceneRow kInSceneRows[] = {
    {kHas, "Moron...you don't even know", "Придурок... ты даже не знаешь\nчто ты выпускаешь...", "Idiot… du weißt gar nicht,\nwas du freigibst…."},
    {kHas, "I will be the ONE", "Я буду ЕДИНСТВЕННЫМ, кто владеет великой силой!", "Ich werde derjenige sein, der die große Macht befiehlt!"},
    {kHas, "What have you done to my wife", "Что ты сделал с моей женой?", "Was hast du mit meiner Frau gemacht?"},
    {kHas, "Oh...Hello old friend.", "Ох ... Привет мой старый друг.", "Oh... Hallo alter Freund."},
    {kHas, "Great powers are meant to be merged together. We could have built our empire.",
     "Великие силы должны быть объединены вместе. Мы могли бы построить нашу империю.",
     "Großmächte sollten zusammengeführt werden. Wir hätten unser Imperium bauen können."},
    {kHas, "A vision.", "Мечта.\nЭто то, что ты не смог увидеть, Оруку.", "Eine Vision.\nDas hast du noch nicht gesehen Oruku."},
    {kHas, "You are rotten to the core",
     "Ты гнилой до глубины души, дьявол. Это моя вина, что я не убил тебя раньше. Но я собираюсь это исправить.",
     "Du bist bis ins Mark verfault, Teufel. Es ist meine Schuld, dass ich dich nicht getötet habe. Ich werde das ändern."},
    {kHas, "HAHAHA", "ХАХАХА\nПосмотри, как трудно тебе было сюда добраться, Оруку. Ты потерял форму.",
     "HAHAHA!!\nSchau, wie hart es für dich war bis hierher Oruku. Du bist eingerostet."},
    {kHas, "THE HARD PATH TO FREEDOM IS VERY TRICKY",
     "ТЯЖЕЛЫЙ ПУТЬ К СВОБОДЕ ОЧЕНЬ ЖЕСТОК. НА ВАШЕМ ПУТИ ВЫ ВСТРЕТИТЕ СМЕРТЕЛЬНЫЕ ЛОВУШКИ. УЗНАЙТЕ КАК ОНИ РАБОТАЮТ И ИЗБЕГАЙТЕ ИХ.",
     "DER HARTE WEG ZUR FREIHEIT IST SEHR SCHWIERIG. AUF IHREM WEG WERDEN SIE TOTEN SPUREN BEGEGNEN. LERNEN SIE, WIE SIE ARBEITEN UND VERMEIDEN SIE SIE."},
    {kHas, "FLYING DRAGONS ARE CARRYING HEALTH",
     "ЛЕТАЮЩИЕ ДРАКОНЫ НЕСУТ ШАРЫ  ЗДОРОВЬЯ ИЛИ ЗАЩИТЫ. ДРАКОН ВЫПУСКАЕТ ШАРЫ, ЕСЛИ В НЕГО ПОПАЛИ.",
     "FLIEGENDE DRACHEN TRAGEN GESUNDHEITS- ODER SCHUTZKUGELN. DER DRACHE LÄSST DIE KUGELN FALLEN, WENN ER ABGESCHOSSEN WIRD."},
    {kHas, "video not", "видео недоступно", "video nicht verfügbar"},
    {kIs, "Watch ads", "Смотреть рекламу", "anzeigen ansehen"},
    {kIs, "Main menu", "Главное меню", "Hauptmenü"},
    {kIs, "continue", "Продолжить", "fortsetzen"},
    {kIs, "home", "На главную", "das Heim"},
    {kIs, "background music", "фоновая музыка", "Hintergrundmusik"},
    {kIs, "next level", "следующий уровень", "nächste stufe"},
    {kIs, "resume", "продолжить", "fortsetzen"},
    {kIs, "settings", "настройки", "die einstellungen"},
    {kIs, "restart", "перезагрузить", "neu starten"},
    {kIs, "ok", "ок", "Ok"},
    {kIs, "on", "вкл", "anschalten"},
    {kIs, "You can double jump", "Вы можете сделать двойной прыжок", "Sie können doppelt springen"},
    {kIs, "loading...", "загрузка...", "Wird geladen..."},
    {kIs, "loading", "загрузка", "Wird geladen"},
    {kIs, "critical", "критический", "kritisch"},
    {kIs, "Not enough gold", "Не хватает золота", "Nicht genug Gold"},
    {kIs, "level completed", "уровень пройден", "Level geschafft", {}, -12},
    {kIs, "game over", "игра окончена", "spiel ist aus"},
    {kIs, "master volume", "громкость", "hauptlautstärke"},
    {kIs, "Pause", "Пауза", "Pause"},
    {kIs, "Get more lives", "Получи больше жизней", "Erhalte mehr Leben"},
    {kIs, "Get more l", "Получи больше жизней", "Erhalte mehr Leben", {255, 80}},
    {kIs, "ives", "", ""},
    {kIs, "You have died 9999 times", "Вы умерли 9999 раз", "Du bist 9999 mal gestorben"},
};
// clang-format on

}  // namespace

void bbb::Translate(Text& text, int language) {
  // Other languages must stop here, since the choice of column below would give them the German
  // one.
  if (language != lang::kRussian && language != lang::kGerman) return;
  int index = 0;
  for (const InSceneRow& row : kInSceneRows) {
    const bool continues = index++ < kContinuingRows;
    if (!lang::Matches(text.text, row.english, row.contains)) continue;
    // From here on text.text holds the translation, so after a match of the first row the later
    // rows are compared with that and no longer with the English.
    text.text = language == lang::kRussian ? row.russian : row.german;
    // The change is relative to the label's own size: "level completed" at 40 goes to 28 with its
    // -12.
    text.fontSize += row.sizeChange;
    // A zero box leaves the size alone; {255, 80} sets 255 on axis 0 and 80 on axis 1, if the text
    // has a RectTransform.
    if (row.box.x > 0)
      if (auto* box = text.GetComponent<RectTransform>()) {
        box->SetSizeWithCurrentAnchors(0, row.box.x);
        box->SetSizeWithCurrentAnchors(1, row.box.y);
      }
    // Apart from the first row, a match ends the search, so when two rows fit one text the upper
    // one wins.
    if (!continues) return;
  }
}

void bbb::Start() {
  lang = prefs::CreateInt(runtime().prefs(), "Language", lang::kEnglish);
  if (lang == lang::kEnglish) return;
  // The pass is not repeated, so a text that other code writes afterwards stays as written.
  std::vector<Text*> texts;
  Text::CollectAll(scene(), texts);
  for (Text* text : texts) Translate(*text, lang);
}

}  // namespace nr
