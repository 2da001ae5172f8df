/*
 * Handles leaving the game and the rating prompt that sometimes comes first. Start reads the press
 * counter and the answer from the preferences, Quit::Act decides between prompt and exit, and the
 * prompt's buttons all end in QuitNow.
 */
#include "menus/Quit.h"

#include "platform/core/Runtime.h"
#include "platform/services/Settings.h"
#include "platform/services/UrlOpener.h"
#include "platform/store/PrefStore.h"

namespace nr {

namespace {

void QuitNow(Runtime& rt) {
  rt.prefs().Save();
  rt.Quit();
}

void RememberRated(Runtime& rt) {
  rt.prefs().SetInt("Rated", 1);
  rt.prefs().Save();
}

}  // namespace

void Quit::Start() {
  PrefStore& store = runtime().prefs();
  // The "Rate" key marks a store already set up; without it all three values get their defaults.
  if (!store.HasKey("Rate")) {
    rate = 0;
    rated = 0;
    tx = 1;
    store.SetInt("Rate", 0);
    store.SetInt("Rated", 0);
    store.SetInt("Tanxuat", 1);
    return;
  }
  rate = store.GetInt("Rate");
  rated = store.GetInt("Rated");
  tx = store.GetInt("Tanxuat");
}

void Quit::Act() {
  PrefStore& store = runtime().prefs();
  if (rated == 0 && store.HasKey("5") && store.GetInt("5") > 0) {
    // With tx 1 and rate 0, two presses quit and raise rate to 1, then 2; the third finds 1 < 2,
    // resets it to 0 and shows the prompt.
    if (tx < rate) {
      rate = 0;
      store.SetInt("Rate", 0);
      store.Save();
      if (GameObject* board = bang.get()) board->transform().SetPosition(Vec3);
      return;
    }
    ++rate;
    store.SetInt("Rate", rate);
    store.Save();
  }
  QuitNow(runtime());
}

void RateLater::Act() { QuitNow(runtime()); }

void RateNo::Act() {
  RememberRated(runtime());
  QuitNow(runtime());
}

void RateOk::Act() {
  // The answer is saved before the page opens, so it is kept even when no UrlOpener exists.
  RememberRated(runtime());
  const Settings* settings = runtime().GetService<Settings>();
  const std::string page = settings ? settings->GetString("links.storePage", storePage) : storePage;
  if (UrlOpener* urls = runtime().GetService<UrlOpener>()) urls->Open(page);
  QuitNow(runtime());
}

}  // namespace nr
