#pragma once
// The state dump: scene, time, prefs, every object with its reflected components, and the events.
#include <nlohmann/json.hpp>

namespace nr {
class Runtime;
class GameObject;
}

namespace nr::app {

nlohmann::json DumpState(nr::Runtime& rt);
nlohmann::json DumpObject(const nr::GameObject& go);

}  // namespace nr::app
