/*
 * Builds live objects from JSON scene and prefab descriptions in two passes. BuildObject
 * recursively creates objects, transforms and components, and queues each component field in
 * pending_ instead of setting it. ResolvePending then reads the queued values, when the objects
 * they name have had a chance to exist. Both passes run inside a scene batch, which holds back
 * waking until it ends. Malformed content ends in a ContentError that names the file; with
 * deferResolution_ set, references not found yet stay queued for a later ResolvePending.
 */
#include "platform/core/SceneJson.h"

#include <fstream>
#include <sstream>

#include "platform/core/ContentError.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeRegistry.h"

namespace nr {

namespace {

Json ParseJsonFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "cannot open the file");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return Json::parse(ss.str());
  } catch (const Json::exception& e) {
    std::string m = e.what();
    // Line breaks in the parser's message become spaces, so that the error stays on one line.
    for (char& c : m)
      if (c == '\n') c = ' ';
    throw ContentError(path, "not valid JSON: " + m);
  }
}

// Only a missing key gives the default. A key that is present with another type, null included, is
// an error; Vec3Or and StringOr keep the same rule.
float NumberOr(const Json& d, const char* key, float def, const std::string& file) {
  if (!d.contains(key)) return def;
  if (!d[key].is_number()) throw ContentError(file, std::string("\"") + key + "\" must be a number");
  return d[key].get<float>();
}

Vec3 Vec3Or(const Json& d, const char* key, Vec3 def, const std::string& file) {
  if (!d.contains(key)) return def;
  const Json& v = d[key];
  if (!v.is_array() || v.size() < 2 || v.size() > 3 || !v[0].is_number() || !v[1].is_number() ||
      (v.size() == 3 && !v[2].is_number()))
    throw ContentError(file, std::string("\"") + key + "\" must be a list of 2 or 3 numbers, got " + v.dump());
  // A list of two numbers keeps the default's z: [3, 4] over (1, 2, 5) gives (3, 4, 5).
  // BuildObject passes the current value as the default, so a prefab instance can be moved in x
  // and y without losing its depth.
  return {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : def.z};
}

std::string StringOr(const Json& d, const char* key, const std::string& def, const std::string& file) {
  if (!d.contains(key)) return def;
  if (!d[key].is_string()) throw ContentError(file, std::string("\"") + key + "\" must be text");
  return d[key].get<std::string>();
}

// Thrown instead of a content error when a reference may still come into existence.
struct UnresolvedReference {};

// Serves the reading of one queued field, and holds references to the loader's data, so it must
// not outlive that read.
class ReadContext : public FieldReadContext {
 public:
  ReadContext(Scene& scene, ResourceCache& res, const SceneJsonLoader::Pending& p,
              const std::function<GameObject*(const std::string&)>& extra, bool final)
      : scene_(scene), res_(res), p_(p), extra_(extra), final_(final) {}
  GameObject* ResolveObject(const std::string& path) override {
    GameObject* g = Find(path);
    // Remembers whether the latest look-up failed, so that Problem can tell a missing object from
    // a bad value.
    missed_ = !g;
    return g;
  }
  Resource* ResolveResource(const std::type_info& type, const std::string& name) override {
    return res_.Get(type, name);
  }
  void Problem(const std::string& message) override {
    // Before the final pass a missed look-up is not yet an error: ResolvePending catches this and
    // queues the field again. Other problems go straight to the ContentError below.
    if (missed_ && !final_) throw UnresolvedReference{};
    throw ContentError(p_.file, "\"" + p_.object->Path() + "\" " + p_.component->GetType().name + "." +
                                    p_.field->name + ": " + message);
  }

 private:
  Scene& scene_;
  ResourceCache& res_;
  const SceneJsonLoader::Pending& p_;
  const std::function<GameObject*(const std::string&)>& extra_;
  bool final_;
  bool missed_ = false;

  // Looks in the prefab's own scope first, then in the scene, then asks the extra resolver if one
  // is set. With scope name "Enemy", the path "Enemy" gives the scope root and "Enemy/Gun" looks
  // for "Gun" below it. A miss inside the scope falls through to the scene.
  GameObject* Find(const std::string& path) {
    if (GameObject* root = p_.scopeRoot) {
      if (path == p_.scopeName) return root;
      const std::string prefix = p_.scopeName + "/";
      if (path.compare(0, prefix.size(), prefix) == 0)
        if (GameObject* g = root->FindChild(path.substr(prefix.size()))) return g;
    }
    if (GameObject* g = scene_.FindByPath(path)) return g;
    return extra_ ? extra_(path) : nullptr;
  }
};

}  // namespace

void SceneJsonLoader::LoadFile(const std::string& path, Transform* parent) { LoadDocument(ParseJsonFile(path), path, parent); }

void SceneJsonLoader::LoadDocument(const Json& doc, const std::string& file, Transform* parent) {
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    throw ContentError(file, "expected an object with an \"objects\" list");
  scene_.BeginBatch();
  try {
    for (const Json& d : doc["objects"]) BuildObject(d, parent, file, nullptr, false);
    ResolvePending(!deferResolution_);
  } catch (...) {
    // The batch must be closed on failure too; a depth left above zero would keep every later
    // object from waking.
    scene_.EndBatch();
    throw;
  }
  scene_.EndBatch();
}

GameObject* SceneJsonLoader::InstantiatePrefab(const Prefab& prefab, Transform* parent) {
  scene_.BeginBatch();
  GameObject* go = nullptr;
  try {
    // The prefab's root starts a scope of its own, and errors name the prefab's file.
    go = BuildObject(prefab.root, parent, prefab.file, nullptr, true);
    ResolvePending(!deferResolution_);
  } catch (...) {
    scene_.EndBatch();
    throw;
  }
  scene_.EndBatch();
  return go;
}

// The result is allocated with new and not kept here, so the caller owns it. Only the outermost
// shape is checked; mistakes deeper down surface when the prefab is built.
Prefab* SceneJsonLoader::LoadPrefabResource(const std::string& path, const std::string& name) {
  Json doc = ParseJsonFile(path);
  if (!doc.is_object()) throw ContentError(path, "a prefab must be an object description");
  auto* p = new Prefab();
  p->name = name;
  p->file = path;
  p->root = std::move(doc);
  return p;
}

// scopeRoot is the prefab root within which references are looked up first, null for plain scene
// content. startsScope makes the object created here that root.
GameObject* SceneJsonLoader::BuildObject(const Json& d, Transform* parent, const std::string& file, GameObject* scopeRoot,
                                         bool startsScope) {
  if (!d.is_object()) throw ContentError(file, std::string("an object description must be a JSON object, got a JSON ") + d.type_name());
  // Building recurses once per level of children; content nests a handful of levels, so a file
  // that nests far deeper is refused before the recursion can exhaust the stack.
  if (objectDepth_ >= kMaxObjectDepth)
    throw ContentError(file, "objects nested more than " + std::to_string(kMaxObjectDepth) + " levels deep");
  // Lowers the depth on return and on a throw alike.
  struct DepthGuard {
    int& depth;
    explicit DepthGuard(int& d) : depth(++d) {}
    ~DepthGuard() { --depth; }
  } guard(objectDepth_);
  GameObject* go = nullptr;
  if (d.contains("prefab")) {
    std::string prefabName = StringOr(d, "prefab", "", file);
    auto* prefab = resources_.Get<Prefab>(prefabName);
    if (!prefab) throw ContentError(file, "no prefab named \"" + prefabName + "\"");
    // Stops a prefab that contains itself: this check lets sixteen nested instances through and
    // refuses the seventeenth.
    if (++prefabDepth_ > 16) throw ContentError(file, "prefab \"" + prefabName + "\" nests itself");
    // The instance is its own scope: references inside the prefab resolve within it.
    go = BuildObject(prefab->root, parent, prefab->file, nullptr, true);
    --prefabDepth_;
  } else {
    go = scene_.CreateObject(StringOr(d, "name", "GameObject", file), parent);
    if (startsScope) {
      scopeRoot = go;
      // The name is kept as the prefab gave it. An instance of "Enemy" may be renamed "Boss"
      // afterwards, and "Enemy/Gun" inside the prefab still resolves.
      scopeNames_[go] = go->name();
    }
  }
  // From here on the description is laid over the object. For a prefab instance, missing keys
  // leave what the prefab has set.
  if (d.contains("name")) go->SetName(StringOr(d, "name", go->name(), file));
  if (d.contains("tag")) go->SetTag(StringOr(d, "tag", go->tag(), file));
  if (d.contains("layer")) {
    if (!d["layer"].is_number_integer() || d["layer"].get<int>() < 0 || d["layer"].get<int>() > 31)
      throw ContentError(file, "\"" + go->Path() + "\": \"layer\" must be an integer from 0 to 31");
    go->SetLayer(d["layer"].get<int>());
  }
  Transform& t = go->transform();
  t.SetLocalPosition(Vec3Or(d, "position", t.localPosition(), file));
  t.SetLocalRotation(NumberOr(d, "rotation", t.localRotation(), file));
  t.SetLocalScale(Vec3Or(d, "scale", t.localScale(), file));
  if (d.contains("active")) {
    if (!d["active"].is_boolean()) throw ContentError(file, "\"" + go->Path() + "\": \"active\" must be true or false");
    go->SetActive(d["active"].get<bool>());
  }
  // An instance already got its components in the nested call; its own description changes them
  // through "overrides".
  if (!d.contains("prefab")) BuildComponents(go, d, file, scopeRoot);
  if (d.contains("children")) {
    if (!d["children"].is_array()) throw ContentError(file, "\"" + go->Path() + "\": \"children\" must be a list");
    // Children added to a prefab instance belong to the surrounding description, so they keep the
    // outer scope and file, not the prefab's.
    for (const Json& c : d["children"]) BuildObject(c, &go->transform(), file, scopeRoot, false);
  }
  // Comes last, so that the components and children it names exist. Its values are queued behind
  // the prefab's own and read later: a prefab speed of 2 overridden with 5 ends as 5.
  if (d.contains("overrides")) ApplyOverrides(go, d["overrides"], file, scopeRoot);
  return go;
}

void SceneJsonLoader::BuildComponents(GameObject* go, const Json& d, const std::string& file, GameObject* scopeRoot) {
  if (!d.contains("components")) return;
  if (!d["components"].is_array()) throw ContentError(file, "\"" + go->Path() + "\": \"components\" must be a list");
  for (const Json& cd : d["components"]) {
    if (!cd.is_object() || !cd.contains("type") || !cd["type"].is_string())
      throw ContentError(file, "\"" + go->Path() + "\": each component needs a \"type\"");
    const std::string typeName = cd["type"].get<std::string>();
    const TypeInfo* ti = types_.Find(typeName);
    if (!ti) throw ContentError(file, "\"" + go->Path() + "\": unknown component type \"" + typeName + "\"");
    if (!ti->create) throw ContentError(file, "\"" + go->Path() + "\": component type \"" + typeName + "\" is abstract");
    // Added before its fields are read; the open batch keeps it from waking with default values.
    Component* c = go->AddComponent(ti->create());
    if (cd.contains("enabled")) {
      if (!cd["enabled"].is_boolean()) throw ContentError(file, "\"" + go->Path() + "\" " + typeName + ": \"enabled\" must be true or false");
      c->SetEnabled(cd["enabled"].get<bool>());
    }
    if (cd.contains("fields")) {
      if (!cd["fields"].is_object()) throw ContentError(file, "\"" + go->Path() + "\" " + typeName + ": \"fields\" must be an object");
      for (auto it = cd["fields"].begin(); it != cd["fields"].end(); ++it) {
        const FieldInfo* f = ti->FindField(it.key());
        if (!f) throw ContentError(file, "\"" + go->Path() + "\" " + typeName + " has no field \"" + it.key() + "\"");
        // Queued because the value may name an object that is built later, such as the next
        // sibling. An unknown field name has already failed above.
        pending_.push_back(Pending{go, c, f, it.value(), scopeRoot, file, scopeRoot ? scopeNames_[scopeRoot] : ""});
      }
    }
  }
}

// Gives the value to the first component that matches the type and has the field; further matches
// are left alone. False means none was found, which the caller reports as an error.
bool SceneJsonLoader::QueueOverride(GameObject* go, const std::string& typeName, const std::string& field,
                                    const Json& value, const std::string& file, GameObject* scopeRoot) {
  for (auto& c : go->components()) {
    // An empty type name, as in the key "Child:", accepts a component of any type.
    if (!typeName.empty()) {
      bool match = false;
      // Walks up the base types, so an override that names a base type also finds a derived
      // component.
      for (const TypeInfo* t = &c->GetType(); t; t = t->base) match |= t->name == typeName;
      if (!match) continue;
    }
    if (const FieldInfo* f = c->GetType().FindField(field)) {
      pending_.push_back(Pending{go, c.get(), f, value, scopeRoot, file, scopeRoot ? scopeNames_[scopeRoot] : ""});
      return true;
    }
  }
  return false;
}

void SceneJsonLoader::ApplyOverrides(GameObject* go, const Json& o, const std::string& file, GameObject* scopeRoot) {
  if (!o.is_object()) throw ContentError(file, "\"" + go->Path() + "\": \"overrides\" must be an object");
  for (auto it = o.begin(); it != o.end(); ++it) {
    // Key: "Type" or "Child/Path:Type".
    std::string key = it.key();
    GameObject* target = go;
    std::string typeName = key;
    // Splits at the last colon: "Arm/Hand:Gun" targets the child "Arm/Hand" and the type "Gun".
    // Without a colon the object itself is the target.
    if (auto colon = key.rfind(':'); colon != std::string::npos) {
      target = go->FindChild(key.substr(0, colon));
      typeName = key.substr(colon + 1);
      if (!target) throw ContentError(file, "\"" + go->Path() + "\": override for missing child \"" + key.substr(0, colon) + "\"");
    }
    if (!it.value().is_object()) throw ContentError(file, "\"" + go->Path() + "\": override \"" + key + "\" must be an object");
    for (auto f = it.value().begin(); f != it.value().end(); ++f)
      if (!QueueOverride(target, typeName, f.key(), f.value(), file, scopeRoot))
        throw ContentError(file, "\"" + target->Path() + "\": no " + typeName + " field \"" + f.key() + "\" to override");
  }
}

void SceneJsonLoader::ResolvePending(bool final) {
  std::vector<Pending> work;
  // Taking the queue out leaves pending_ empty to collect the fields put back below, so the loop
  // does not meet them again in this pass.
  work.swap(pending_);
  for (Pending& p : work) {
    ReadContext ctx(scene_, resources_, p, extraResolver_, final);
    try {
      p.field->read(*p.component, p.value, ctx);
    } catch (const UnresolvedReference&) {
      // Kept whole for another call. A final pass does not put references back; there a miss
      // becomes a ContentError.
      pending_.push_back(std::move(p));
    } catch (const ContentError&) {
      // Passed on as it is, since it already names its file.
      throw;
    } catch (const std::exception& e) {
      // Errors from the reader itself, such as a failed JSON conversion, know nothing of the
      // content, so the file, object and field are added here.
      throw ContentError(p.file, "\"" + p.object->Path() + "\" " + p.component->GetType().name + "." + p.field->name + ": " + e.what());
    }
  }
}

}  // namespace nr
