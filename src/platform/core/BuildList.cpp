/*
 * Loads the scene list from JSON into a map ordered by build index and looks scenes up by index or
 * name. Load checks the shape of each entry before reading its values, and an entry that does not
 * fit stops the whole load with a ContentError naming the path.
 */
#include "platform/core/BuildList.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"

namespace nr {

BuildList BuildList::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) throw ContentError(path, "cannot open the build list");
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(in);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(path, std::string("not valid JSON: ") + e.what());
  }
  if (!j.is_object() || !j.contains("scenes") || !j["scenes"].is_array())
    throw ContentError(path, "expected an object with a \"scenes\" list");
  BuildList list;
  for (const auto& s : j["scenes"]) {
    if (!s.is_object() || !s.contains("index") || !s["index"].is_number_integer() || !s.contains("name") ||
        !s["name"].is_string() || !s.contains("file") || !s["file"].is_string())
      throw ContentError(path, "each scene needs an integer \"index\", a \"name\" and a \"file\": " + s.dump());
    SceneEntry e{s["index"].get<int>(), s["name"].get<std::string>(), s["file"].get<std::string>()};
    // Add would silently replace the earlier scene, so a repeated index must be caught first.
    if (list.byIndex_.count(e.index)) throw ContentError(path, "build index " + std::to_string(e.index) + " is used twice");
    list.Add(e);
  }
  return list;
}

std::optional<SceneEntry> BuildList::ByIndex(int index) const {
  auto it = byIndex_.find(index);
  if (it == byIndex_.end()) return std::nullopt;
  return it->second;
}

// Names may repeat, unlike indexes. The map is walked in index order, so the scene with the lowest
// index wins; no match gives nullopt.
std::optional<SceneEntry> BuildList::ByName(const std::string& name) const {
  for (const auto& [i, e] : byIndex_)
    if (e.name == name) return e;
  return std::nullopt;
}

}  // namespace nr
