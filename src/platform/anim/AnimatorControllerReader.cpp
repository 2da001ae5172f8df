/*
 * Turns the JSON text of an animator controller into an AnimatorController whose cross-references
 * are indices instead of names. LoadFile reads the file and hands its text to Parse, which builds
 * the JSON tree and gives it to a one-shot Reader. The Reader goes through parameters, clips,
 * states and transitions in that order, since each later section looks up names in the earlier
 * ones. A problem throws, so a caller gets a complete controller or none. The tree keeps keys in
 * file order, so parameter and clip indices follow the file.
 */
#include "platform/anim/AnimatorControllerReader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/ContentError.h"

namespace nr {

namespace {

using OJson = nlohmann::ordered_json;

constexpr const char* kAnyState = "Any State";
// Lets a rounded decimal pass where the exact value can't be written, such as 0.3334 for the end
// of a clip that lasts one third of a second.
constexpr float kTimeSlack = 1e-4f;  // event and key times may sit this far past the clip's end

std::string Quote(const std::string& s) { return "\"" + s + "\""; }

// Holds the controller being built in c_ while the Read methods fill it. The file name and the
// resolver are kept by reference, so both must outlive the Reader. One object serves one document,
// because Read gives c_ away at the end.
class Reader {
 public:
  Reader(const std::string& file, const AnimatorControllerReader::SpriteResolver& sprites)
      : file_(file), sprites_(sprites) {}

  // The sections are read in order of dependency, whatever order the file gives them: states name
  // clips, conditions name parameters, and transitions name states. Only "states" is required.
  std::unique_ptr<AnimatorController> Read(const OJson& doc) {
    if (!doc.is_object()) Fail("expected a JSON object with \"states\"");
    CheckKeys(doc, {"parameters", "clips", "states", "defaultState", "transitions"}, "the controller");
    c_ = std::make_unique<AnimatorController>();
    c_->file = file_;
    if (doc.contains("parameters")) ReadParameters(doc["parameters"]);
    if (doc.contains("clips")) ReadClips(doc["clips"]);
    if (!doc.contains("states")) Fail("missing \"states\"");
    ReadStates(doc["states"]);
    // Without this key the index stays 0, the first state in the file. That index is valid because
    // ReadStates refuses an empty list.
    if (doc.contains("defaultState")) {
      std::string name = Text(doc["defaultState"], "\"defaultState\"");
      c_->defaultState = c_->FindState(name);
      if (c_->defaultState < 0) Fail("\"defaultState\": no state named " + Quote(name));
    }
    if (doc.contains("transitions")) ReadTransitions(doc["transitions"]);
    // Has to wait until the clips are read, as each of them may add bindings.
    LinkTracks();
    // c_ is a member, so it isn't moved implicitly on return, and a unique_ptr can't be copied.
    // The Reader holds no controller afterwards.
    return std::move(c_);
  }

 private:
  // Throws and so never returns, which lets callers use a value right after its check without an
  // else branch.
  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, problem); }

  // Refuses keys outside the allowed list, so a misspelled optional key such as "framerate" is
  // reported instead of silently leaving the default in place.
  void CheckKeys(const OJson& obj, std::initializer_list<const char*> allowed, const std::string& where) const {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool ok = false;
      for (const char* a : allowed) ok |= it.key() == a;
      if (!ok) Fail(where + ": unknown key " + Quote(it.key()));
    }
  }

  float Number(const OJson& j, const std::string& where) const {
    if (!j.is_number()) Fail(where + ": expected a number, got " + j.dump());
    double v = j.get<double>();
    // The limit is tested on the double, before the narrowing to float.
    if (!std::isfinite(v) || std::fabs(v) > 1e9) Fail(where + ": number out of range: " + j.dump());
    return static_cast<float>(v);
  }
  // A number written with a fraction, even 2.0, is refused, because the JSON library stores it as
  // a floating-point value. The accepted range is symmetric, -2147483647 to 2147483647, so the
  // lowest int value is refused too.
  int WholeNumber(const OJson& j, const std::string& where) const {
    if (!j.is_number_integer()) Fail(where + ": expected a whole number, got " + j.dump());
    // Values above the long long range are stored as unsigned and would turn negative in the
    // conversion below, so they are tested in their unsigned form first.
    if (j.is_number_unsigned() && j.get<unsigned long long>() > 2147483647ULL) Fail(where + ": number out of range: " + j.dump());
    long long v = j.get<long long>();
    if (v < -2147483647LL || v > 2147483647LL) Fail(where + ": number out of range: " + j.dump());
    return static_cast<int>(v);
  }
  bool Bool(const OJson& j, const std::string& where) const {
    if (!j.is_boolean()) Fail(where + ": expected true or false, got " + j.dump());
    return j.get<bool>();
  }
  std::string Text(const OJson& j, const std::string& where) const {
    if (!j.is_string()) Fail(where + ": expected a text, got " + j.dump());
    return j.get<std::string>();
  }
  // Returns its own argument once the type is checked, so a caller can test and bind in one line.
  // The reference is valid only as long as the JSON tree.
  const OJson& List(const OJson& j, const std::string& where) const {
    if (!j.is_array()) Fail(where + ": expected a list, got " + Brief(j));
    return j;
  }
  const OJson& Object(const OJson& j, const std::string& where) const {
    if (!j.is_object()) Fail(where + ": expected an object, got " + Brief(j));
    return j;
  }
  // Shortens JSON for messages to at most 60 characters: 57 of the text plus three dots. It is
  // used where the wrong value may be a whole object or list.
  static std::string Brief(const OJson& j) {
    std::string s = j.dump();
    return s.size() > 60 ? s.substr(0, 57) + "..." : s;
  }

  // ---- parameters ----

  void ReadParameters(const OJson& j) {
    Object(j, "\"parameters\"");
    for (auto it = j.begin(); it != j.end(); ++it) {
      const std::string where = "parameter " + Quote(it.key());
      if (it.key().empty()) Fail("a parameter needs a name");
      AnimatorParameter p;
      p.name = it.key();
      // Points into the JSON tree and stays null when no default is given. The default can only be
      // read once the type is known, as the type decides which reader and which field apply.
      const OJson* def = nullptr;
      std::string type;
      // The short form "speed": "float" gives just the type; the object form can add a default.
      if (it->is_string()) {
        type = it->get<std::string>();
      } else if (it->is_object()) {
        CheckKeys(*it, {"type", "default"}, where);
        if (!it->contains("type")) Fail(where + ": missing \"type\"");
        type = Text((*it)["type"], where + " type");
        if (it->contains("default")) def = &(*it)["default"];
      } else {
        Fail(where + ": expected a type (\"float\", \"int\", \"bool\" or \"trigger\") or {\"type\", \"default\"}");
      }
      if (type == "float") {
        p.type = AnimatorParameterType::Float;
        if (def) p.defaultFloat = Number(*def, where + " default");
      } else if (type == "int") {
        p.type = AnimatorParameterType::Int;
        if (def) {
            p.defaultInt = WholeNumber(*def, where + " default");
        }
      } else if (type == "bool") {
        p.type = AnimatorParameterType::Bool;
        if (def) p.defaultBool = Bool(*def, where + " default");
      } else if (type == "trigger") {
        p.type = AnimatorParameterType::Trigger;
        if (def) Fail(where + ": a trigger has no default (it always starts unset)");
      } else {
        Fail(where + ": unknown type " + Quote(type) + " (expected float, int, bool or trigger)");
      }
      c_->parameters.push_back(std::move(p));
    }
  }

  // ---- clips ----

  void ReadClips(const OJson& j) {
    Object(j, "\"clips\"");
    for (auto it = j.begin(); it != j.end(); ++it) ReadClip(it.key(), *it);
  }

  // Settles the clip's length before reading events and tracks, because their times are checked
  // against it. The clip joins the controller only at the end, when it is complete.
  void ReadClip(const std::string& name, const OJson& j) {
    const std::string where = "clip " + Quote(name);
    if (name.empty()) Fail("a clip needs a name");
    Object(j, where);
    CheckKeys(j, {"frames", "frameRate", "loop", "length", "events", "tracks"}, where);
    AnimationClip clip;
    clip.name = name;
    if (j.contains("frameRate")) {
      clip.frameRate = Number(j["frameRate"], where + " frameRate");
      // Zero must be refused here, since the frame count is divided by this value below.
      if (clip.frameRate <= 0) Fail(where + ": frameRate must be above 0");
    }
    if (j.contains("loop")) clip.loop = Bool(j["loop"], where + " loop");
    if (j.contains("frames")) {
      const OJson& frames = List(j["frames"], where + " frames");
      for (size_t i = 0; i < frames.size(); ++i) {
        const std::string fw = where + " frame " + std::to_string(i);
        std::string sprite = Text(frames[i], fw);
        // With an empty resolver every sprite counts as missing, so only clips without frames can
        // be read that way.
        Sprite* s = sprites_ ? sprites_(sprite) : nullptr;
        if (!s) Fail(fw + ": no sprite named " + Quote(sprite));
        clip.frames.push_back(s);
        clip.frameNames.push_back(std::move(sprite));
      }
    }
    // Six frames at 12 per second give 0.5 s. A clip without frames starts at 0, so it needs
    // "length" if its events or keys are to lie later than that.
    clip.length = static_cast<float>(clip.frames.size()) / clip.frameRate;
    if (j.contains("length")) {
      float len = Number(j["length"], where + " length");
      if (len < 0) Fail(where + ": length must not be negative");
      // For frames lasting 0.5 s, a length of 0.4 fails, 0.49995 passes within the slack and is
      // raised to 0.5 by the max below, and 0.8 stands, leaving 0.3 s after the last frame's time.
      if (len + kTimeSlack < clip.length)
        Fail(where + ": length " + j["length"].dump() + " is shorter than its frames (" + std::to_string(clip.length) + " s)");
      clip.length = std::max(clip.length, len);
    }
    if (j.contains("events")) ReadEvents(j["events"], clip, where);
    if (j.contains("tracks")) ReadTracks(j["tracks"], clip, where);
    c_->clips.push_back(std::move(clip));
  }

  // Reads a time in seconds and clamps it to the clip's end, so stored times lie between 0 and
  // clip.length. In a clip of 0.5 s, 0.50005 becomes 0.5 and 0.51 fails.
  float ClipTime(const OJson& j, const AnimationClip& clip, const std::string& where) const {
    float t = Number(j, where);
    if (t < 0 || t > clip.length + kTimeSlack)
      Fail(where + ": time " + j.dump() + " lies outside the clip (0 to " + std::to_string(clip.length) + " s)");
    return std::min(t, clip.length);
  }

  void ReadEvents(const OJson& j, AnimationClip& clip, const std::string& clipWhere) {
    List(j, clipWhere + " events");
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string where = clipWhere + " event " + std::to_string(i);
      const OJson& e = Object(j[i], where);
      CheckKeys(e, {"time", "call", "int", "float", "string"}, where);
      if (!e.contains("time")) Fail(where + ": missing \"time\"");
      if (!e.contains("call")) Fail(where + ": missing \"call\" (the operation to send)");
      ClipEvent ev;
      ev.time = ClipTime(e["time"], clip, where);
      ev.function = Text(e["call"], where + " call");
      if (ev.function.empty()) Fail(where + ": \"call\" is empty");
      // The three argument keys write to the same field, so a second one would replace the first.
      // Counting them lets the check below refuse the event instead.
      int args = 0;
      if (e.contains("int")) {
        ev.argument = WholeNumber(e["int"], where + " int");
        ++args;
      }
      if (e.contains("float")) {
        ev.argument = Number(e["float"], where + " float");
        ++args;
      }
      if (e.contains("string")) {
        ev.argument = Text(e["string"], where + " string");
        ++args;
      }
      if (args > 1) Fail(where + ": give at most one of \"int\", \"float\" and \"string\"");
      clip.events.push_back(std::move(ev));
    }
    // Puts events in time order however the file lists them. The sort is stable, so events at the
    // same time keep their file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }

  // Reads on/off tracks. A track's target is a path, a component type or both: "object" alone
  // switches that object's active flag, "component" alone means a component on the animator's own
  // object, since the path stays empty.
  void ReadTracks(const OJson& j, AnimationClip& clip, const std::string& clipWhere) {
    List(j, clipWhere + " tracks");
    for (size_t i = 0; i < j.size(); ++i) {
      const std::string where = clipWhere + " track " + std::to_string(i);
      const OJson& t = Object(j[i], where);
      CheckKeys(t, {"object", "component", "keys"}, where);
      AnimatorBinding b;
      if (t.contains("object")) b.path = Text(t["object"], where + " object");
      if (t.contains("component")) {
        b.component = Text(t["component"], where + " component");
        // An empty component in a binding stands for the active flag, so an explicit empty text is
        // refused rather than taken for that.
        if (b.component.empty()) Fail(where + ": \"component\" is empty");
      }
      if (!t.contains("object") && !t.contains("component"))
        Fail(where + ": needs an \"object\" path, a \"component\" type or both");
      if (!t.contains("keys")) Fail(where + ": missing \"keys\"");
      ClipTrack track;
      track.binding = BindingIndex(b);
      const OJson& keys = List(t["keys"], where + " keys");
      if (keys.empty()) Fail(where + ": needs at least one key");
      for (size_t k = 0; k < keys.size(); ++k) {
        const std::string kw = where + " key " + std::to_string(k);
        if (!keys[k].is_array() || keys[k].size() != 2) Fail(kw + ": expected [time, true|false], got " + keys[k].dump());
        ClipTrackKey key;
        key.time = ClipTime(keys[k][0], clip, kw);
        key.on = Bool(keys[k][1], kw);
        track.keys.push_back(key);
      }
      // Keys end up in time order; keys with equal times keep their file order.
      std::stable_sort(track.keys.begin(), track.keys.end(),
                       [](const ClipTrackKey& a, const ClipTrackKey& b) { return a.time < b.time; });
      // Comparing indices is enough, because BindingIndex returns the same index for equal path
      // and component. Two tracks on one target would also compete for its single slot in
      // trackOfBinding.
      for (const auto& other : clip.tracks)
        if (other.binding == track.binding) Fail(where + ": another track of this clip already switches the same target");
      clip.tracks.push_back(std::move(track));
    }
  }

  // Returns the index of an equal binding or appends a new one, so clips that switch the same
  // target share an index. Entries are only appended, which keeps indices handed out earlier
  // valid.
  int BindingIndex(const AnimatorBinding& b) {
    auto& list = c_->bindings;
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].path == b.path && list[i].component == b.component) return static_cast<int>(i);
    list.push_back(b);
    return static_cast<int>(list.size() - 1);
  }

  // Builds each clip's reverse table from binding index to track index, with -1 where the clip has
  // no track for that binding. With three bindings and one track on binding 2, the table is -1,
  // -1, 0. Every table covers the whole controller's bindings, including those that only other
  // clips use.
  void LinkTracks() {
    for (auto& clip : c_->clips) {
      clip.trackOfBinding.assign(c_->bindings.size(), -1);
      for (size_t t = 0; t < clip.tracks.size(); ++t)
        clip.trackOfBinding[static_cast<size_t>(clip.tracks[t].binding)] = static_cast<int>(t);
    }
  }

  // ---- states ----

  void ReadStates(const OJson& j) {
    List(j, "\"states\"");
    if (j.empty()) Fail("\"states\": needs at least one state");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = "state " + std::to_string(i);
      const OJson& s = Object(j[i], where);
      CheckKeys(s, {"name", "clip", "speed"}, where);
      if (!s.contains("name")) Fail(where + ": missing \"name\"");
      AnimatorState st;
      st.name = Text(s["name"], where + " name");
      where = "state " + Quote(st.name);
      // Uses the position in the list, since an empty name would not tell which state is meant.
      if (st.name.empty()) Fail("state " + std::to_string(i) + ": the name is empty");
      // ReadTransitions takes this text in "from" as the Any-State marker, so a state with that
      // name could not be the source of a transition.
      if (st.name == kAnyState) Fail(where + ": the name is reserved for Any-State transitions");
      // The current state isn't in the list yet, so a match is an earlier one. Unique names matter
      // because transitions and "defaultState" refer to states by name.
      if (c_->FindState(st.name) >= 0) Fail(where + ": two states have this name");
      // A missing or null clip leaves the index at -1, the empty state. A name that matches no
      // clip is an error instead.
      if (s.contains("clip") && !s["clip"].is_null()) {
        std::string clip = Text(s["clip"], where + " clip");
        st.clip = c_->FindClip(clip);
        if (st.clip < 0) Fail(where + ": no clip named " + Quote(clip));
      }
      if (s.contains("speed")) {
        st.speed = Number(s["speed"], where + " speed");
        // Zero is allowed; only negative speeds are refused.
        if (st.speed < 0) Fail(where + ": speed must not be negative");
      }
      c_->states.push_back(std::move(st));
    }
  }

  // ---- transitions ----

  void ReadTransitions(const OJson& j) {
    List(j, "\"transitions\"");
    for (size_t i = 0; i < j.size(); ++i) {
      std::string where = "transition " + std::to_string(i);
      const OJson& t = Object(j[i], where);
      CheckKeys(t, {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "offset", "canTransitionToSelf"},
                where);
      if (!t.contains("from")) Fail(where + ": missing \"from\" (a state name or \"Any State\")");
      if (!t.contains("to")) Fail(where + ": missing \"to\"");
      std::string from = Text(t["from"], where + " from");
      std::string to = Text(t["to"], where + " to");
      where += " (" + from + " -> " + to + ")";
      AnimatorTransition tr;
      if (from == kAnyState) {
        tr.from = AnimatorTransition::kAnyState;
      } else {
        tr.from = c_->FindState(from);
        // This check must stay: FindState reports a missing name as -1, which is also the value of
        // kAnyState, so a misspelled source would otherwise become an Any-State transition.
        if (tr.from < 0) Fail(where + ": no state named " + Quote(from));
      }
      // "Any State" fails here as a destination, because no state can have that name.
      tr.to = c_->FindState(to);
      if (tr.to < 0) Fail(where + ": no state named " + Quote(to));
      if (t.contains("exitTime")) {
        // Giving "exitTime" turns the exit time on by itself. An explicit "hasExitTime" is read
        // afterwards and wins, so exitTime 0.9 with hasExitTime false keeps the number but leaves
        // it off; hasExitTime true alone uses the default of 1.
        tr.hasExitTime = true;
        tr.exitTime = Number(t["exitTime"], where + " exitTime");
        if (tr.exitTime < 0) Fail(where + ": exitTime must not be negative");
      }
      if (t.contains("hasExitTime")) tr.hasExitTime = Bool(t["hasExitTime"], where + " hasExitTime");
      if (t.contains("duration")) {
        tr.duration = Number(t["duration"], where + " duration");
        if (tr.duration < 0) Fail(where + ": duration must not be negative");
      }
      if (t.contains("offset")) {
        tr.offset = Number(t["offset"], where + " offset");
        if (tr.offset < 0) Fail(where + ": offset must not be negative");
      }
      if (t.contains("canTransitionToSelf")) {
        tr.canTransitionToSelf = Bool(t["canTransitionToSelf"], where + " canTransitionToSelf");
        // The key is refused on an ordinary transition even when its value is false.
        if (tr.from != AnimatorTransition::kAnyState)
          Fail(where + ": canTransitionToSelf applies to Any-State transitions only");
      }
      if (t.contains("conditions")) {
        const OJson& conds = List(t["conditions"], where + " conditions");
        for (size_t k = 0; k < conds.size(); ++k)
          tr.conditions.push_back(ReadCondition(conds[k], where + " condition " + std::to_string(k)));
      }
      if (tr.conditions.empty() && !tr.hasExitTime)
        Fail(where + ": needs a condition or an exit time (otherwise it would fire every frame)");
      // The index is taken before the push, so it is the place this transition will have.
      // Appending in file order makes the file's order the priority order, both within a state and
      // among Any-State transitions.
      const int index = static_cast<int>(c_->transitions.size());
      if (tr.from == AnimatorTransition::kAnyState) c_->anyStateTransitions.push_back(index);
      else c_->states[static_cast<size_t>(tr.from)].transitions.push_back(index);
      c_->transitions.push_back(std::move(tr));
    }
  }

  // Takes a condition as a list, such as ["speed", "Greater", 0.1], or as an object with the same
  // three parts. Both forms reduce to a name, a mode and an optional threshold, so the checks
  // below are shared. The mode must suit the parameter's declared type, which is why parameters
  // are read before transitions.
  AnimatorCondition ReadCondition(const OJson& j, const std::string& where) const {
    std::string param, mode;
    const OJson* threshold = nullptr;
    if (j.is_array()) {
      if (j.size() < 2 || j.size() > 3)
        Fail(where + ": expected [parameter, mode] or [parameter, mode, threshold], got " + j.dump());
      param = Text(j[0], where + " parameter");
      mode = Text(j[1], where + " mode");
      if (j.size() == 3) threshold = &j[2];
    } else if (j.is_object()) {
      CheckKeys(j, {"parameter", "mode", "threshold"}, where);
      if (!j.contains("parameter") || !j.contains("mode")) Fail(where + ": needs \"parameter\" and \"mode\"");
      param = Text(j["parameter"], where + " parameter");
      mode = Text(j["mode"], where + " mode");
      if (j.contains("threshold")) threshold = &j["threshold"];
    } else {
      Fail(where + ": expected [parameter, mode, threshold], got " + Brief(j));
    }
    AnimatorCondition c;
    c.parameter = c_->FindParameter(param);
    if (c.parameter < 0) Fail(where + ": no parameter named " + Quote(param));
    const AnimatorParameterType type = c_->parameters[static_cast<size_t>(c.parameter)].type;
    const std::string typeName = AnimatorParameterTypeName(type);
    // Assumed for the comparing modes; only If and IfNot clear it.
    bool needsThreshold = true;
    if (mode == "If" || mode == "IfNot") {
      c.mode = mode == "If" ? AnimatorConditionMode::If : AnimatorConditionMode::IfNot;
      needsThreshold = false;
      if (type == AnimatorParameterType::Float || type == AnimatorParameterType::Int)
        Fail(where + ": " + mode + " tests a bool or trigger, but " + Quote(param) + " is " + typeName);
      if (type == AnimatorParameterType::Trigger && c.mode == AnimatorConditionMode::IfNot)
        Fail(where + ": IfNot cannot test the trigger " + Quote(param));
    } else if (mode == "Greater" || mode == "Less") {
      c.mode = mode == "Greater" ? AnimatorConditionMode::Greater : AnimatorConditionMode::Less;
      if (type != AnimatorParameterType::Float && type != AnimatorParameterType::Int)
        Fail(where + ": " + mode + " compares a float or int, but " + Quote(param) + " is " + typeName);
    } else if (mode == "Equals" || mode == "NotEqual") {
      // Exact comparison is limited to int parameters; a float can only be tested with Greater or
      // Less.
      c.mode = mode == "Equals" ? AnimatorConditionMode::Equals : AnimatorConditionMode::NotEqual;
      if (type != AnimatorParameterType::Int)
        Fail(where + ": " + mode + " compares an int, but " + Quote(param) + " is " + typeName);
    } else {
      Fail(where + ": unknown mode " + Quote(mode) + " (expected If, IfNot, Greater, Less, Equals or NotEqual)");
    }
    if (needsThreshold && !threshold) Fail(where + ": " + mode + " needs a threshold");
    // A threshold on If or IfNot is refused rather than ignored.
    if (!needsThreshold && threshold) Fail(where + ": " + mode + " takes no threshold");
    if (threshold) c.threshold = Number(*threshold, where + " threshold");
    return c;
  }

  const std::string& file_;
  const AnimatorControllerReader::SpriteResolver& sprites_;
  std::unique_ptr<AnimatorController> c_;
};

}  // namespace

// Reads the whole file in binary mode, so the parser sees its bytes unchanged. An empty file gets
// past the stream checks and is then reported by Parse as invalid JSON.
std::unique_ptr<AnimatorController> AnimatorControllerReader::LoadFile(const std::string& path,
                                                                       const SpriteResolver& sprites) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(path, "cannot read the file");
  return Parse(text.str(), path, sprites);
}

// The file name is not opened here; it goes into messages and the controller's file field, so text
// from another source can be parsed under a chosen name.
std::unique_ptr<AnimatorController> AnimatorControllerReader::Parse(std::string_view text, const std::string& file,
                                                                    const SpriteResolver& sprites) {
  OJson doc;
  try {
    doc = OJson::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    std::string what = e.what();
    // Keeps the parser's message on one line.
    std::replace(what.begin(), what.end(), '\n', ' ');
    throw ContentError(file, "not valid JSON: " + what);
  }
  return Reader(file, sprites).Read(doc);
}

}  // namespace nr
