#pragma once
// The build list: scene build index -> scene file, from content/scenes.json:
//   { "scenes": [ { "index": 1, "name": "Truc1", "file": "levels/Truc1.tmx" }, ... ] }
// Indexes may have gaps.
#include <map>
#include <optional>
#include <string>

namespace nr {

struct SceneEntry {
  int index = -1;
  std::string name;
  std::string file;  // relative to the content folder
};

class BuildList {
 public:
  static BuildList Load(const std::string& path);  // throws ContentError
  void Add(SceneEntry e) { byIndex_[e.index] = e; }
  std::optional<SceneEntry> ByIndex(int index) const;
  std::optional<SceneEntry> ByName(const std::string& name) const;
  const std::map<int, SceneEntry>& entries() const { return byIndex_; }

 private:
  std::map<int, SceneEntry> byIndex_;
};

}  // namespace nr
