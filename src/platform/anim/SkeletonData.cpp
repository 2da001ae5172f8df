/*
 * Turns skeleton JSON into a SkeletonData and answers lookups by name on it. Loading a file reads
 * its text, parses it to a JSON tree and walks that tree once with a SkeletonReader, which
 * replaces bone and slot names by indices and throws ContentError at the first problem. The checks
 * made here are what let the posing code index bones, slots and keys without testing them again.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"

namespace nr {

// A linear search that returns -1 for an unknown name. While bones are being read it sees just
// those stored so far, which ReadBones uses to check parents.
int SkeletonData::FindBone(std::string_view name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(std::string_view name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

const Skin* SkeletonData::FindSkin(std::string_view name) const {
  for (const Skin& s : skins)
    if (s.name == name) return &s;
  return nullptr;
}

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  for (const SkeletonAnimation& a : animations)
    if (a.name == name) return &a;
  return nullptr;
}

// Tries the given skin first and then skins[0], so a skin needs to hold only what differs from the
// default. A null skin means the default alone, and an empty name finds nothing, which is how a
// slot is left bare.
const Attachment* SkeletonData::FindAttachment(const Skin* skin, int slot, std::string_view name) const {
  if (slot < 0 || slot >= static_cast<int>(slots.size()) || name.empty()) return nullptr;
  for (const Skin* s : {skin, skins.empty() ? nullptr : &skins.front()}) {
    if (!s) continue;
    // Relies on each skin having one map per slot, as ReadSkins builds them, and on the skin
    // belonging to this data.
    const auto& byName = s->slots[static_cast<size_t>(slot)];
    if (auto it = byName.find(name); it != byName.end()) return &it->second;
  }
  return nullptr;
}

// For "knight/hand/sword" the first split gives skin "knight" and rest "hand/sword", the second
// gives slot "hand" and name "sword", replacing the slot passed in. Further slashes stay in the
// attachment name. A path that names a skin searches that skin alone, without falling back to the
// default.
const Attachment* SkeletonData::FindAttachmentByPath(std::string_view path, int slot) const {
  const size_t first = path.find('/');
  if (first == std::string_view::npos) return FindAttachment(nullptr, slot, path);
  const Skin* skin = FindSkin(path.substr(0, first));
  if (!skin) return nullptr;
  std::string_view rest = path.substr(first + 1);
  if (const size_t second = rest.find('/'); second != std::string_view::npos) {
    slot = FindSlot(rest.substr(0, second));
    rest = rest.substr(second + 1);
  }
  if (slot < 0) return nullptr;
  const auto& byName = skin->slots[static_cast<size_t>(slot)];
  auto it = byName.find(rest);
  return it == byName.end() ? nullptr : &it->second;
}

namespace {

using SkelJson = nlohmann::json;

// Walks one parsed document, adding to the SkeletonData as it goes. Each reading step checks a
// value before storing it, and a failure leaves by exception.
class SkeletonReader {
 public:
  SkeletonReader(const std::string& file, const SkeletonSpriteResolver& sprites) : file_(file), sprites_(sprites) {}

  std::unique_ptr<SkeletonData> Read(const SkelJson& doc) {
    if (!doc.is_object()) Fail("the file must hold one JSON object");
    auto data = std::make_unique<SkeletonData>();
    // The order matters: slots look up bones, skins need the final slot count to size their maps,
    // and animations look up both. If a step throws, the unique_ptr frees the half-built data.
    ReadBones(Member(doc, "bones", true), *data);
    ReadSlots(Member(doc, "slots", true), *data);
    ReadSkins(Member(doc, "skins", false), *data);
    ReadAnimations(Member(doc, "animations", false), *data);
    return data;
  }

 private:
  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, problem); }

  // Gives a shared null for an absent optional member, so callers treat a missing member and an
  // explicit null alike. The null is static because a reference to it is returned.
  const SkelJson& Member(const SkelJson& o, const char* key, bool required) const {
    static const SkelJson kNull;
    auto it = o.find(key);
    if (it == o.end()) {
      if (required) Fail(std::string("missing \"") + key + "\"");
      return kNull;
    }
    return *it;
  }

  // Only a missing key takes the fallback; an explicit null is an error here, unlike in Text.
  float Number(const SkelJson& o, const char* key, float fallback, const std::string& where) const {
    auto it = o.find(key);
    if (it == o.end()) return fallback;
    if (!it->is_number()) Fail(where + ": \"" + key + "\" must be a number");
    const float v = it->get<float>();
    // Tested after the conversion to float, because a number such as 1e39 is finite as a double
    // but too large for a float.
    if (!std::isfinite(v)) Fail(where + ": \"" + key + "\" must be finite");
    return v;
  }

  // Missing and null both become an empty string, and the caller decides whether empty is allowed.
  std::string Text(const SkelJson& o, const char* key, const std::string& where) const {
    auto it = o.find(key);
    if (it == o.end() || it->is_null()) return {};
    if (!it->is_string()) Fail(where + ": \"" + key + "\" must be a string");
    return it->get<std::string>();
  }

  void ReadBones(const SkelJson& list, SkeletonData& d) const {
    if (!list.is_array() || list.empty()) Fail("\"bones\" must be a non-empty list");
    for (const SkelJson& b : list) {
      // Errors count from 0 and use the position, since the name may be the very thing that is
      // missing.
      const std::string where = "bone " + std::to_string(d.bones.size());
      if (!b.is_object()) Fail(where + " must be an object");
      BoneData bone;
      bone.name = Text(b, "name", where);
      if (bone.name.empty()) Fail(where + " has no name");
      if (d.FindBone(bone.name) >= 0) Fail("bone \"" + bone.name + "\" is named twice");
      const std::string parent = Text(b, "parent", where);
      if (!parent.empty()) {
        // The bone itself is not stored yet, so naming itself, or a bone further down the list,
        // fails here. This also rules out cycles and keeps parents at lower indices, which
        // UpdateWorldTransforms depends on. A bone without a parent keeps -1 and is a root; there
        // may be several.
        bone.parent = d.FindBone(parent);
        if (bone.parent < 0) Fail("bone \"" + bone.name + "\": parent \"" + parent + "\" must come before it");
      }
      bone.x = Number(b, "x", 0, where);
      bone.y = Number(b, "y", 0, where);
      bone.rotation = Number(b, "rotation", 0, where);
      bone.scaleX = Number(b, "scaleX", 1, where);
      bone.scaleY = Number(b, "scaleY", 1, where);
      d.bones.push_back(std::move(bone));
    }
  }

  void ReadSlots(const SkelJson& list, SkeletonData& d) const {
    if (!list.is_array()) Fail("\"slots\" must be a list");
    for (const SkelJson& s : list) {
      const std::string where = "slot " + std::to_string(d.slots.size());
      if (!s.is_object()) Fail(where + " must be an object");
      SlotData slot;
      slot.name = Text(s, "name", where);
      if (slot.name.empty()) Fail(where + " has no name");
      if (d.FindSlot(slot.name) >= 0) Fail("slot \"" + slot.name + "\" is named twice");
      const std::string bone = Text(s, "bone", where);
      // A missing "bone" reads as an empty name, which no bone can have, so it fails as unknown.
      slot.bone = d.FindBone(bone);
      if (slot.bone < 0) Fail("slot \"" + slot.name + "\": no bone \"" + bone + "\"");
      // Kept as a name for now; ReadSkins checks it once the attachments are known.
      slot.attachment = Text(s, "attachment", where);
      d.slots.push_back(std::move(slot));
    }
  }

  void ReadSkins(const SkelJson& skins, SkeletonData& d) const {
    // Added before anything is read, so skins[0] is the default skin even when the file lists
    // none.
    d.skins.push_back({"default", std::vector<std::map<std::string, Attachment, std::less<>>>(d.slots.size())});
    if (!skins.is_null() && !skins.is_object()) Fail("\"skins\" must be an object of skins by name");
    static const SkelJson kNoSkins = SkelJson::object();
    const SkelJson& all = skins.is_null() ? kNoSkins : skins;
    for (const auto& [skinName, bySlot] : all.items()) {
      // A "default" entry fills the skin already made instead of adding a second one.
      Skin* skin = skinName == "default" ? &d.skins.front() : nullptr;
      if (!skin) {
        d.skins.push_back({skinName, std::vector<std::map<std::string, Attachment, std::less<>>>(d.slots.size())});
        // Points into d.skins, which a later push_back may move, so it is taken afresh for each
        // skin.
        skin = &d.skins.back();
      }
      if (!bySlot.is_object()) Fail("skin \"" + skinName + "\" must be an object of slots");
      for (const auto& [slotName, byName] : bySlot.items()) {
        const int slot = d.FindSlot(slotName);
        if (slot < 0) Fail("skin \"" + skinName + "\": no slot \"" + slotName + "\"");
        if (!byName.is_object()) Fail("skin \"" + skinName + "\", slot \"" + slotName + "\" must be an object");
        for (const auto& [name, a] : byName.items()) {
          const std::string where = "attachment \"" + skinName + "/" + slotName + "/" + name + "\"";
          if (!a.is_object()) Fail(where + " must be an object");
          Attachment att;
          att.name = name;
          const std::string sprite = Text(a, "sprite", where);
          if (sprite.empty()) Fail(where + " has no sprite");
          // With an empty resolver the sprite stays null and the file still loads, which suits
          // reading the structure alone. With a resolver, an unresolved name is an error.
          att.sprite = sprites_ ? sprites_(sprite) : nullptr;
          if (sprites_ && !att.sprite) Fail(where + ": no sprite \"" + sprite + "\"");
          att.x = Number(a, "x", 0, where);
          att.y = Number(a, "y", 0, where);
          att.rotation = Number(a, "rotation", 0, where);
          att.scaleX = Number(a, "scaleX", 1, where);
          att.scaleY = Number(a, "scaleY", 1, where);
          skin->slots[static_cast<size_t>(slot)][name] = att;
        }
      }
    }
    // Runs after all skins, because the default may come anywhere among them. Requiring setup
    // attachments in the default skin means SetToSetupPose finds one whichever skin is chosen.
    for (size_t i = 0; i < d.slots.size(); ++i) {
      const std::string& shown = d.slots[i].attachment;
      if (!shown.empty() && !d.FindAttachment(nullptr, static_cast<int>(i), shown))
        Fail("slot \"" + d.slots[i].name + "\" shows \"" + shown + "\", which the default skin lacks");
    }
  }

  // Equal times pass, so two keys at one time can make a sudden jump: 0, 1, 1 is accepted, while
  // 0, 2, 1 fails.
  template <class Key>
  void CheckOrder(const std::vector<Key>& keys, const std::string& where) const {
    for (size_t i = 1; i < keys.size(); ++i)
      if (keys[i].time < keys[i - 1].time) Fail(where + ": keys must be in time order");
  }

  void ReadAnimations(const SkelJson& anims, SkeletonData& d) const {
    if (anims.is_null()) return;
    if (!anims.is_object()) Fail("\"animations\" must be an object of animations by name");
    for (const auto& [name, a] : anims.items()) {
      const std::string where = "animation \"" + name + "\"";
      if (!a.is_object()) Fail(where + " must be an object");
      SkeletonAnimation anim;
      anim.name = name;
      // The latest key time over both bones and slots, used as the duration when the file gives
      // none.
      float last = 0;
      if (const SkelJson& bones = Member(a, "bones", false); !bones.is_null()) {
        if (!bones.is_object()) Fail(where + ": \"bones\" must be an object of key lists by bone");
        for (const auto& [boneName, keys] : bones.items()) {
          BoneTimeline line;
          line.bone = d.FindBone(boneName);
          if (line.bone < 0) Fail(where + ": no bone \"" + boneName + "\"");
          // Skeleton::Apply reads the first key without checking, so an empty list must not get
          // past this point.
          if (!keys.is_array() || keys.empty()) Fail(where + ", bone \"" + boneName + "\": keys must be a non-empty list");
          for (const SkelJson& k : keys) {
            const std::string at = where + ", bone \"" + boneName + "\"";
            if (!k.is_object()) Fail(at + ": a key must be an object");
            BoneKey key;
            // Fields left out are neutral: a key with only "rotation" keeps the setup position and
            // scale. A key without "time" sits at 0.
            key.time = Number(k, "time", 0, at);
            key.x = Number(k, "x", 0, at);
            key.y = Number(k, "y", 0, at);
            key.rotation = Number(k, "rotation", 0, at);
            key.scaleX = Number(k, "scaleX", 1, at);
            key.scaleY = Number(k, "scaleY", 1, at);
            if (key.time < 0) Fail(at + ": a key's time cannot be negative");
            last = std::max(last, key.time);
            line.keys.push_back(key);
          }
          CheckOrder(line.keys, where + ", bone \"" + boneName + "\"");
          anim.bones.push_back(std::move(line));
        }
      }
      if (const SkelJson& slots = Member(a, "slots", false); !slots.is_null()) {
        if (!slots.is_object()) Fail(where + ": \"slots\" must be an object of key lists by slot");
        for (const auto& [slotName, keys] : slots.items()) {
          const std::string at = where + ", slot \"" + slotName + "\"";
          SlotTimeline line;
          line.slot = d.FindSlot(slotName);
          if (line.slot < 0) Fail(where + ": no slot \"" + slotName + "\"");
          if (!keys.is_array() || keys.empty()) Fail(at + ": keys must be a non-empty list");
          for (const SkelJson& k : keys) {
            if (!k.is_object()) Fail(at + ": a key must be an object");
            SlotKey key;
            key.time = Number(k, "time", 0, at);
            // A key without an attachment hides the slot. The name is not checked against the
            // skins here; one that is found neither in the current skin nor in the default shows
            // nothing when played.
            key.attachment = Text(k, "attachment", at);
            if (key.time < 0) Fail(at + ": a key's time cannot be negative");
            last = std::max(last, key.time);
            line.keys.push_back(std::move(key));
          }
          CheckOrder(line.keys, at);
          anim.slots.push_back(std::move(line));
        }
      }
      // With bone keys up to 1.2 and slot keys up to 1.5 the default is 1.5. An explicit 2 holds
      // the last keys for another 0.5 before a loop restarts, and an explicit 1 makes a loop wrap
      // before the later keys.
      anim.duration = Number(a, "duration", last, where);
      if (anim.duration < 0) Fail(where + ": the duration cannot be negative");
      d.animations.push_back(std::move(anim));
    }
  }

  // Both members are references, so the file name and resolver must outlive the reader;
  // ParseSkeletonData keeps it for a single call.
  const std::string& file_;
  const SkeletonSpriteResolver& sprites_;
};

}  // namespace

std::unique_ptr<SkeletonData> ParseSkeletonData(std::string_view text, const std::string& file,
                                               const SkeletonSpriteResolver& sprites) {
  SkelJson doc;
  // Covers syntax errors only, rewording the library's exception as a ContentError; the reader's
  // own errors pass through from below.
  try {
    doc = SkelJson::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(file, ContentError::OneLine(std::string("not valid JSON: ") + e.what()));
  }
  return SkeletonReader(file, sprites).Read(doc);
}

// The path doubles as the file name in error messages. An empty file is read as empty text and
// then rejected by the parser as invalid JSON.
std::unique_ptr<SkeletonData> LoadSkeletonDataFile(const std::string& path, const SkeletonSpriteResolver& sprites) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "cannot open the file");
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) throw ContentError(path, "cannot read the file");
  return ParseSkeletonData(text.str(), path, sprites);
}

}  // namespace nr
