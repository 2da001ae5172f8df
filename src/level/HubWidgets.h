#pragma once
// Small helpers the level hub uses on the scene's panels and labels; a reference the level left
// unset is skipped.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace nr::hub {

inline void Show(const Ref<GameObject>& go, bool shown) {
  if (GameObject* g = go.get()) g->SetActive(shown);
}

template <class T>
void ShowObjectOf(const Ref<T>& c, bool shown) {
  if (T* t = c.get()) t->gameObject().SetActive(shown);
}

inline void SetText(const Ref<Text>& t, const std::string& s) {
  if (Text* text = t.get()) text->text = s;
}

// The HUD's lives counter: "x", two spaces, the count.
inline std::string LivesText(int lives) { return "x  " + std::to_string(lives); }

}  // namespace nr::hub
