#pragma once
// The menu scenes with real content: the store can be set before a scene's first frame, buttons are
// clicked through their bindings, and the click sounds, opened addresses and errors are read back
// from the event log.
#include <string>

#include "GameFixture.h"
#include "Lessons.h"
#include "menus/mainlv.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace nr::test {

class MenuFixture : public GameFixture {
 protected:
  // A returning player's store: the first-start defaults, the guide and the lessons already seen,
  // the rating far off, English.
  void Returning() {
    PrefStore& p = prefs();
    SeeAllLessons(p);
    p.SetInt("Language", 0);
    p.SetFloat("AudioValue", 1.0f);
    p.SetInt("MusicOn", 1);
    p.SetInt("Theme", 0);
    p.SetInt("CotTruyen", 0);
    p.SetInt("G11", 1);
    p.SetInt("RateCountDown", 50);
  }
  // Loads the main menu and runs its first frame.
  void OpenMenu() {
    LoadScene("Select");
    Frames(1);
  }
  mainlv* menu() { return Get<mainlv>("Menu"); }

  bool Shown(const std::string& path) {
    GameObject* g = Find(path);
    return g && g->activeInHierarchy();
  }
  void Click(const std::string& path) {
    Button* b = Get<Button>(path);
    ASSERT_NE(b, nullptr) << path;
    b->Click();
  }
  std::string TextAt(const std::string& path) {
    Text* t = Get<Text>(path);
    return t ? t->text : "<no text at " + path + ">";
  }
  // Sounds played so far by the main menu's source `source` ("ClickBuy").
  size_t Sounds(const std::string& source) { return Count("sound", "source", "Menu/" + source); }
  size_t Count(const std::string& kind, const std::string& field, const std::string& value) {
    size_t n = 0;
    for (const auto& e : rt().events().events())
      if (e["kind"] == kind && e.value(field, std::string()) == value) ++n;
    return n;
  }
  size_t Errors() {
    size_t n = 0;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "error") ++n;
    return n;
  }
  std::string LastUrl() {
    std::string url;
    for (const auto& e : rt().events().events())
      if (e["kind"] == "url") url = e["url"];
    return url;
  }
  // The scene load requested during the next frame: runs it and gives the scene's name.
  std::string SceneAfterFrame() {
    Frames(1);
    return scene().name();
  }
};

}  // namespace nr::test
