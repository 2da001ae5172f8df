/*
 * Holds the layer matrix rules and turns settings text into a PhysicsSettings. Loading reads the
 * whole file and hands it to the parser, which starts from the defaults and overrides just the
 * keys it finds. The first problem throws a ContentError naming the file, and since the result is
 * built in a local, a caller never receives half-read settings.
 */
#include "platform/physics/PhysicsSettings.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/ContentError.h"

namespace nr {

PhysicsSettings::PhysicsSettings() {
  // The array has no initializer in the class, so its values would be indeterminate without this
  // loop.
  for (auto& row : collides)
    for (bool& c : row) c = true;
}

void PhysicsSettings::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
  // Both cells are written so that LayersCollide can read a single one, whichever way round the
  // layers come.
  collides[a][b] = collide;
  collides[b][a] = collide;
}

bool PhysicsSettings::LayersCollide(int a, int b) const {
  // A layer outside the matrix has no row to read, so it counts as colliding with everything.
  if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return true;
  return collides[a][b];
}

namespace {

using Json = nlohmann::json;

// A value quoted in an error message, kept short so that the message stays one readable line.
std::string Shown(const Json& j) {
  std::string s = j.dump();
  // A dump of 100 characters becomes its first 57 plus "...", which is 60 in total.
  return s.size() > 60 ? s.substr(0, 57) + "..." : s;
}

bool ReadLayer(const Json& j, int& layer) {
  if (!j.is_number()) return false;
  double v = j.get<double>();
  // Going through double accepts 8.0 as layer 8 and refuses 8.5, -1 and 32. The range is checked
  // before the cast, and `layer` stays untouched on failure.
  if (v != std::floor(v) || v < 0 || v >= PhysicsSettings::kLayers) return false;
  layer = static_cast<int>(v);
  return true;
}

void ReadBool(const Json& j, const char* key, bool& out, const std::string& file) {
  if (!j.is_boolean()) throw ContentError(file, std::string("\"") + key + "\" must be true or false, got " + Shown(j));
  out = j.get<bool>();
}

void ReadIterations(const Json& j, const char* key, int& out, const std::string& file) {
  // The type is tested first because get<double>() throws the library's own exception on a string
  // or list, which would bypass the ContentError below.
  double v = j.is_number() ? j.get<double>() : 0;
  if (!j.is_number() || v != std::floor(v) || v < 1 || v > 100)
    throw ContentError(file, std::string("\"") + key + "\" must be a whole number from 1 to 100, got " + Shown(j));
  out = static_cast<int>(v);
}

}  // namespace

PhysicsSettings ParsePhysicsSettings(const std::string& text, const std::string& file) {
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    std::string msg = e.what();
    // The library's messages open with a tag such as "[json.exception.parse_error.101] "; the text
    // after it is what the user needs.
    size_t bracket = msg.find("] ");
    if (bracket != std::string::npos) msg = msg.substr(bracket + 2);
    throw ContentError(file, "not valid JSON: " + msg);
  }
  if (!root.is_object()) throw ContentError(file, "expected a JSON object at the top level");

  PhysicsSettings s;
  // The library keeps object keys sorted, so with several bad keys the first in sorted order is
  // reported, not the first in the file.
  for (auto it = root.begin(); it != root.end(); ++it) {
    const std::string& key = it.key();
    const Json& v = it.value();
    if (key == "gravity") {
      if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw ContentError(file, "\"gravity\" must be a list of 2 numbers, got " + Shown(v));
      s.gravity = {v[0].get<float>(), v[1].get<float>()};
      // Checked after narrowing to float: 1e39 is a fine double but too large for a float.
      if (!std::isfinite(s.gravity.x) || !std::isfinite(s.gravity.y))
        throw ContentError(file, "\"gravity\" must be finite, got " + Shown(v));
    } else if (key == "ignore") {
      if (!v.is_array()) throw ContentError(file, "\"ignore\" must be a list of layer pairs like [8, 17], got " + Shown(v));
      for (size_t i = 0; i < v.size(); ++i) {
        const Json& pair = v[i];
        int a = 0, b = 0;
        // Entries are counted from 1 in the message, so a bad v[0] is reported as entry 1.
        if (!pair.is_array() || pair.size() != 2 || !ReadLayer(pair[0], a) || !ReadLayer(pair[1], b))
          throw ContentError(file, "\"ignore\" entry " + std::to_string(i + 1) +
                                       " must be a pair of layers from 0 to 31, got " + Shown(pair));
        s.SetLayerCollision(a, b, false);
      }
    } else if (key == "queriesHitTriggers") {
      ReadBool(v, "queriesHitTriggers", s.queriesHitTriggers, file);
    } else if (key == "queriesStartInColliders") {
      ReadBool(v, "queriesStartInColliders", s.queriesStartInColliders, file);
    } else if (key == "autoSyncTransforms") {
      ReadBool(v, "autoSyncTransforms", s.autoSyncTransforms, file);
    } else if (key == "velocityIterations") {
      ReadIterations(v, "velocityIterations", s.velocityIterations, file);
    } else if (key == "positionIterations") {
      ReadIterations(v, "positionIterations", s.positionIterations, file);
    } else {
      throw ContentError(file, "unknown key \"" + key + "\"");
    }
  }
  return s;
}

PhysicsSettings LoadPhysicsSettings(const std::string& path) {
  std::error_code ec;
  // Tested first because on some platforms a folder opens as a stream without error. With `ec` a
  // failed lookup does not throw, so a missing file falls through to the open check.
  if (std::filesystem::is_directory(path, ec)) throw ContentError(path, "is a folder, not a settings file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "cannot be opened");
  std::ostringstream text;
  // An empty file leaves the text empty, and the parser then reports it as invalid JSON.
  text << in.rdbuf();
  if (in.bad()) throw ContentError(path, "cannot be read");
  return ParsePhysicsSettings(text.str(), path);
}

}  // namespace nr
