/*
 * Generates the Tiled project's custom types from the engine's reflection and the prefab files.
 * BuildTiledProject collects prefab and component names, sorts them, and turns each into a class
 * through PrefabClass or ComponentClass; both take missing values from a freshly created component
 * and pass them through Member, which converts them to Tiled's form. WriteTiledProject compares
 * the resulting text with the file on disk and replaces it only when they differ.
 */
#include "app/TiledProjectWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "platform/core/Component.h"
#include "platform/core/ContentError.h"
#include "platform/core/TypeRegistry.h"

namespace fs = std::filesystem;

namespace nr::app {

namespace {

using Json = nlohmann::json;

// Bounds the links followed from one prefab to the next, so prefabs that name each other in a
// circle cannot loop for ever.
constexpr int kMaxPrefabChain = 8;

// Kinds without a case become strings; TiledValue must return JSON that fits the type named here,
// so change the two together.
const char* TiledTypeOf(FieldKind kind) {
  switch (kind) {
    case FieldKind::Bool: return "bool";
    case FieldKind::Int: return "int";
    case FieldKind::Float: return "float";
    case FieldKind::Color: return "color";
    case FieldKind::Object: return "object";
    default: return "string";
  }
}

std::string HexColor(const Json& c) {
  // Engine colours are [r, g, b, a] in 0..1; Tiled writes "#aarrggbb".
  auto byte = [&](size_t i) {
    // A missing or non-numeric channel counts as 1, so [1, 0.5, 0] is opaque and gives
    // "#ffff8000".
    const double v = c.is_array() && i < c.size() && c[i].is_number() ? c[i].get<double>() : 1.0;
    return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
  };
  // Exactly '#', eight hex digits and the terminator; the clamp above keeps every channel to two
  // digits.
  char text[10];
  std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", byte(3), byte(0), byte(1), byte(2));
  return text;
}

// Engine fields are floats: 0.4f reads back as 0.4000000059604645 in double. Seven significant
// digits give the value as it was written.
Json Tidy(const Json& v) {
  if (v.is_number_float()) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", v.get<double>());
    return std::strtod(text, nullptr);
  }
  if (v.is_array() || v.is_object()) {
    Json out = v;
    for (auto& e : out) e = Tidy(e);
    return out;
  }
  return v;
}

// A field value as Tiled writes a member of that type.
Json TiledValue(FieldKind kind, const Json& raw) {
  const Json v = Tidy(raw);
  switch (kind) {
    case FieldKind::Bool: return v.is_boolean() ? v.get<bool>() : (v.is_number() && v.get<double>() != 0);
    // The cast drops the fraction, so 2.9 becomes 2; a value that is no number becomes 0.
    case FieldKind::Int: return v.is_number() ? Json(static_cast<long long>(v.get<double>())) : Json(0);
    case FieldKind::Float: return v.is_number() ? v : Json(0.0);
    case FieldKind::String:
    case FieldKind::Resource: return v.is_string() ? v : Json("");
    case FieldKind::Color: return v.is_string() ? v : Json(HexColor(v));
    case FieldKind::Object: return 0;  // a link is made in the map, never in a type
    // Other kinds travel as JSON text, so a list of 1 and 2 becomes the string "[1,2]".
    default: return v.is_null() ? Json("") : Json(v.dump());
  }
}

Json Member(const FieldInfo& f, const std::string& name, const Json& value) {
  return Json{{"name", name}, {"type", TiledTypeOf(f.kind)}, {"value", TiledValue(f.kind, value)}};
}

// Defaults of a type's fields, from a new component.
std::map<std::string, Json> Defaults(const TypeInfo& type) {
  std::map<std::string, Json> out;
  // A type without a factory has no defaults; its members then get the empty value of their kind
  // from TiledValue.
  if (!type.create) return out;
  std::unique_ptr<Component> c = type.create();
  type.ForEachField([&](const FieldInfo& f) {
    try {
      out[f.name] = f.write(*c);
    } catch (const std::exception&) {
      // Catching per field keeps the other defaults; TiledValue later turns the null into the
      // kind's empty value.
      out[f.name] = nullptr;  // a reference with no object to name
    }
  });
  return out;
}

Json ComponentClass(const TypeInfo& type) {
  Json members = Json::array();
  const auto defaults = Defaults(type);
  type.ForEachField([&](const FieldInfo& f) {
    if (!f.dumped) return;
    auto it = defaults.find(f.name);
    members.push_back(Member(f, f.name, it == defaults.end() ? Json() : it->second));
  });
  return Json{{"name", type.name}, {"type", "class"}, {"useAs", {"property"}}, {"members", members}};
}

Json ReadJsonFile(const fs::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file.string(), "cannot read the file");
  // With exceptions off, bad JSON comes back as a discarded value, so the error can name the file.
  Json j = Json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw ContentError(file.string(), "not a JSON object");
  return j;
}

// The components of a prefab's root object, following "prefab" links to the prefab it copies.
Json RootComponents(const fs::path& prefabs, const std::string& name) {
  Json root = ReadJsonFile(prefabs / (name + ".json"));
  // The walk stops at the first object with a "components" key: a prefab that only links to
  // another takes that one's list, while one with its own list ignores the link.
  for (int i = 0; i < kMaxPrefabChain && !root.contains("components") && root.contains("prefab"); ++i) {
    if (!root["prefab"].is_string()) break;
    const std::string next = root["prefab"].get<std::string>();
    // A link containing ".." is not followed; the prefab then has no components and its class no
    // members.
    if (next.find("..") != std::string::npos) break;
    root = ReadJsonFile(prefabs / (next + ".json"));
  }
  return root.contains("components") && root["components"].is_array() ? root["components"] : Json::array();
}

Json PrefabClass(const TypeRegistry& types, const fs::path& prefabs, const std::string& name) {
  Json members = Json::array();
  std::set<std::string> taken;
  for (const Json& cd : RootComponents(prefabs, name)) {
    if (!cd.is_object() || !cd.contains("type") || !cd["type"].is_string()) continue;
    const TypeInfo* type = types.Find(cd["type"].get<std::string>());
    // An entry of an unregistered type is skipped, and the remaining components still give their
    // members.
    if (!type) continue;
    const auto defaults = Defaults(*type);
    const Json set = cd.contains("fields") && cd["fields"].is_object() ? cd["fields"] : Json::object();
    type->ForEachField([&](const FieldInfo& f) {
      if (!f.dumped) return;
      // The level loader gives an unqualified property to the first component with that field.
      const std::string key = taken.insert(f.name).second ? f.name : type->name + "." + f.name;
      auto d = defaults.find(f.name);
      // The prefab's own value wins over the component's default; with neither, the kind's empty
      // value is used.
      members.push_back(Member(f, key, set.contains(f.name) ? set[f.name] : (d == defaults.end() ? Json() : d->second)));
    });
  }
  return Json{{"name", name}, {"type", "class"}, {"useAs", {"object"}}, {"members", members}};
}

}  // namespace

Json BuildTiledProject(const TypeRegistry& types, const std::string& contentDir) {
  Json propertyTypes = Json::array();
  const fs::path prefabs = fs::path(contentDir) / "prefabs";
  std::vector<std::string> prefabNames;
  std::error_code ec;
  // A prefabs folder that cannot be opened sets ec and the loop body never runs, leaving only the
  // component classes.
  for (auto it = fs::recursive_directory_iterator(prefabs, ec); !ec && it != fs::recursive_directory_iterator(); ++it) {
    if (it->path().extension() != ".json") continue;
    // The name is the path below prefabs without its extension, with forward slashes on every
    // platform: enemies/bat.json becomes "enemies/bat". RootComponents adds the extension back.
    fs::path rel = it->path().lexically_relative(prefabs);
    rel.replace_extension();
    prefabNames.push_back(rel.generic_string());
  }
  // Directory order is unspecified; sorting keeps the text equal between runs, which the unchanged
  // check in WriteTiledProject relies on.
  std::sort(prefabNames.begin(), prefabNames.end());
  std::vector<std::string> typeNames;
  for (const auto& [name, type] : types.all())
    if (type->create) typeNames.push_back(name);
  std::sort(typeNames.begin(), typeNames.end());

  // A prefab named like a component keeps the prefab's class: objects are what authors place.
  const std::set<std::string> prefabSet(prefabNames.begin(), prefabNames.end());
  for (const std::string& name : prefabNames) propertyTypes.push_back(PrefabClass(types, prefabs, name));
  for (const std::string& name : typeNames)
    if (!prefabSet.count(name)) propertyTypes.push_back(ComponentClass(*types.Find(name)));
  // Ids follow the final order, prefabs first: after three prefabs the first component class gets
  // 4, and adding a prefab shifts the ids behind it.
  int id = 1;
  for (Json& t : propertyTypes) t["id"] = id++;

  return Json{{"automappingRulesFile", ""},
              {"commands", Json::array()},
              {"compatibilityVersion", 1100},
              {"extensionsPath", "extensions"},
              {"folders", {"."}},
              {"properties", Json::array()},
              {"propertyTypes", propertyTypes}};
}

void WriteTiledProject(const TypeRegistry& types, const std::string& contentDir, const std::string& file) {
  const std::string text = BuildTiledProject(types, contentDir).dump(2) + "\n";
  {
    // The inner scope closes this reader before the rename replaces the file.
    std::ifstream old(file, std::ios::binary);
    if (old && std::string(std::istreambuf_iterator<char>(old), {}) == text) return;
  }
  // The temporary file sits beside the target, so the rename stays within one folder and a failed
  // write leaves the old project intact.
  const std::string temp = file + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first brings buffered write errors out before the stream is tested.
    out.flush();
    if (!out) throw ContentError(file, "cannot write the Tiled project file");
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) {
    // Passing ec keeps a failed cleanup from throwing in place of the ContentError below.
    fs::remove(temp, ec);
    throw ContentError(file, "cannot write the Tiled project file");
  }
}

}  // namespace nr::app
