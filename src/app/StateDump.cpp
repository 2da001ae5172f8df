/*
 * Builds a JSON snapshot of the running game. DumpState gathers the scene, clock, preferences and
 * events, and walks the object tree, handing each live object to DumpObject, which reads component
 * fields through reflection.
 */
#include "app/StateDump.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/store/PrefStore.h"

namespace nr::app {

using nlohmann::json;

json DumpObject(const GameObject& go) {
  json o = json::object();
  o["path"] = go.Path();
  o["name"] = go.name();
  o["tag"] = go.tag();
  o["layer"] = go.layer();
  o["active"] = go.activeInHierarchy();
  o["activeSelf"] = go.activeSelf();
  Vec3 p = go.transform().position();
  o["position"] = json::array({p.x, p.y, p.z});
  o["rotation"] = go.transform().rotation();
  Vec3 s = go.transform().localScale();
  o["scale"] = json::array({s.x, s.y, s.z});
  json comps = json::array();
  for (const auto& c : go.components()) {
    // A component can still be listed after its destruction was requested; the dump leaves it out.
    if (c->destroyRequested()) continue;
    json cj = json::object();
    cj["type"] = c->GetType().name;
    cj["enabled"] = c->enabled();
    json fields = json::object();
    c->GetType().ForEachField([&](const FieldInfo& f) {
      if (f.dumped) fields[f.name] = f.write(*c);
    });
    cj["fields"] = std::move(fields);
    comps.push_back(std::move(cj));
  }
  o["components"] = std::move(comps);
  return o;
}

json DumpState(Runtime& rt) {
  json d = json::object();
  Scene* s = rt.scene();
  // With no scene the name is "" and the index -1, and "objects" stays an empty array, so readers
  // find the same keys.
  d["scene"] = {{"name", s ? s->name() : ""}, {"buildIndex", s ? s->buildIndex() : -1}};
  const GameTime& t = rt.time();
  d["time"] = {{"time", t.time}, {"unscaledTime", t.unscaledTime}, {"timeScale", t.timeScale}, {"frameCount", t.frameCount}};
  d["prefs"] = rt.prefs().ToJson();
  json objs = json::array();
  if (s) {
    // Depth-first from the roots, so that paths read like the scene tree.
    std::vector<const GameObject*> stack;
    // The stack pops the last entry first, hence the reverse push: roots A, B go on as B, A, and
    // A's whole subtree comes out before B.
    for (auto it = s->roots().rbegin(); it != s->roots().rend(); ++it) stack.push_back(*it);
    while (!stack.empty()) {
      const GameObject* g = stack.back();
      stack.pop_back();
      // Skipping here, before the children are pushed, drops the whole subtree.
      if (g->destroyRequested()) continue;
      objs.push_back(DumpObject(*g));
      const auto& ch = g->transform().children();
      for (auto it = ch.rbegin(); it != ch.rend(); ++it) stack.push_back(&(*it)->gameObject());
    }
  }
  d["objects"] = std::move(objs);
  d["events"] = rt.events().events();
  return d;
}

}  // namespace nr::app
