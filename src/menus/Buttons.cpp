/*
 * Copies control positions between the canvas and two sets of keys in the preference store. Start
 * fills in missing designed keys, Save writes the player's set, and Load and LoadDefault both move
 * the controls through Place. All of them walk the controls by index, so kControlNames and the
 * list in Control must keep the same order.
 */
#include "menus/Buttons.h"

#include <string>

#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RectTransform.h"

namespace nr {

namespace {
constexpr const char* kDesignedSet = "button";
constexpr const char* kPlayerSet = "button2";
constexpr const char* kAxes[2] = {"x", "y"};

// For example, the player's set with control 2 and axis 1 gives "button2" + "dash" + "y", so
// "button2dashy".
std::string LayoutKey(const char* set, int control, int axis) {
  return std::string(set) + Buttons::kControlNames[control] + kAxes[axis];
}
}  // namespace

const char* const Buttons::kControlNames[kControls] = {"left", "right", "dash", "jump", "fi", "fi2", "trans", "check"};

void Buttons::Reflect(TypeBuilder<Buttons>& t) {
  t.Field("buttonleft", &Buttons::buttonleft)
      .Field("buttonright", &Buttons::buttonright)
      .Field("buttondash", &Buttons::buttondash)
      .Field("buttonjump", &Buttons::buttonjump)
      .Field("buttonfi", &Buttons::buttonfi)
      .Field("buttonfi2", &Buttons::buttonfi2)
      .Field("buttontrans", &Buttons::buttontrans)
      .Field("buttoncheck", &Buttons::buttoncheck)
      .Method("Save", &Buttons::Save)
      .Method("Load", &Buttons::Load)
      .Method("LoadDefault", &Buttons::LoadDefault)
      .Method("Reset", &Buttons::Reset)
      .Method("loadbutt", &Buttons::loadbutt);
}

RectTransform* Buttons::Control(int i) const {
  const Ref<RectTransform>* fields[kControls] = {&buttonleft, &buttonright, &buttondash, &buttonjump,
                                                 &buttonfi,   &buttonfi2,   &buttontrans, &buttoncheck};
  // The first star yields the Ref, the second its rectangle. Callers use the result without a null
  // test, so all eight fields must be set.
  return &**fields[i];
}

void Buttons::Start() {
  PrefStore& prefs = runtime().prefs();
  for (int c = 0; c < kControls; ++c) {
    const Vec3 at = Control(c)->transform().position();
    for (int a = 0; a < 2; ++a) {
      const std::string key = LayoutKey(kDesignedSet, c, a);
      // A stored value wins, so the first capture stays the design until Reset deletes it.
      if (prefs.HasKey(key)) continue;
      prefs.SetFloat(key, a == 0 ? at.x : at.y);
      prefs.Save();
    }
  }
}

void Buttons::Save() {
  PrefStore& prefs = runtime().prefs();
  for (int c = 0; c < kControls; ++c) {
    const Vec3 at = Control(c)->transform().position();
    for (int a = 0; a < 2; ++a) {
      prefs.SetFloat(LayoutKey(kPlayerSet, c, a), a == 0 ? at.x : at.y);
      prefs.Save();
    }
  }
}

void Buttons::Place(const char* set) {
  const PrefStore& prefs = runtime().prefs();
  for (int c = 0; c < kControls; ++c)
    Control(c)->transform().SetPosition(
        {prefs.GetFloat(LayoutKey(set, c, 0)), prefs.GetFloat(LayoutKey(set, c, 1)), 0});
}

void Buttons::Load() {
  // Save writes this key first and the others with it, so it stands for the whole player's set.
  if (!runtime().prefs().HasKey(LayoutKey(kPlayerSet, 0, 0))) return;
  Place(kPlayerSet);
}

void Buttons::LoadDefault() { Place(kDesignedSet); }

void Buttons::Reset() {
  PrefStore& prefs = runtime().prefs();
  for (const char* set : {kDesignedSet, kPlayerSet})
    for (int c = 0; c < kControls; ++c)
      for (int a = 0; a < 2; ++a) {
        const std::string key = LayoutKey(set, c, a);
        if (!prefs.HasKey(key)) continue;
        prefs.DeleteKey(key);
        prefs.Save();
      }
  // The reload must follow the deletion: Start then finds no keys and captures the positions of
  // the freshly loaded scene, not the dragged ones.
  runtime().LoadScene(kEditorScene);
}

void Buttons::loadbutt() { runtime().LoadScene(kMenuScene); }

}  // namespace nr
