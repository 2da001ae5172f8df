#pragma once
// Loading a scene from a menu behind its loading screen. A scene missing from the build is a
// logged error (the engine's), and the loading screen then stays away so that the menu stays usable.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace nr::menu {

inline bool SceneExists(Runtime& rt, const std::string& sceneName, int buildIndex) {
  return sceneName.empty() ? rt.buildList().ByIndex(buildIndex).has_value()
                           : rt.buildList().ByName(sceneName).has_value();
}

// By name, or by build index when the name is empty.
inline void LoadBehind(Runtime& rt, const Ref<GameObject>& loading, const std::string& sceneName, int buildIndex = -1) {
  if (GameObject* screen = loading.get(); screen && SceneExists(rt, sceneName, buildIndex)) screen->SetActive(true);
  if (sceneName.empty()) rt.LoadScene(buildIndex);
  else rt.LoadScene(sceneName);
}

}  // namespace nr::menu
