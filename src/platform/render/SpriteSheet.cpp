/*
 * Turns a JSON sheet into a flat list of named frames, stopping with a ContentError at the first
 * bad value. Read takes the sheet-wide settings first, then the named rectangles, then the strips,
 * which it expands into one frame per cell; SheetReader checks the values and holds the names used
 * so far. Read does not open the image, so whether the frames fit is left to CheckBounds, which
 * needs the image's size.
 */
#include "platform/render/SpriteSheet.h"

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/ContentError.h"

namespace nr {

namespace {
using Json = nlohmann::json;
constexpr int kMaxPixels = 1 << 16;  // no image is wider or taller

class SheetReader {
 public:
  explicit SheetReader(const std::filesystem::path& file) : file_(file.string()) {}

  // Does not return, so the checks below can go straight on to use the value they have just
  // tested.
  [[noreturn]] void Fail(const std::string& problem) const { throw ContentError(file_, problem); }

  PixelRect RectOf(const Json& j, const std::string& what) const {
    if (!j.is_array() || j.size() != 4) Fail(what + ": \"rect\" must be [x, y, width, height], got " + j.dump());
    // Held in 64 bits so that a number too big for int meets the range checks below instead of
    // being cut to fit.
    int64_t v[4];
    for (int i = 0; i < 4; ++i) {
      if (!j[i].is_number_integer()) Fail(what + ": \"rect\" must hold whole numbers, got " + j.dump());
      v[i] = j[i].get<int64_t>();
    }
    if (v[0] < 0 || v[1] < 0 || v[2] <= 0 || v[3] <= 0) Fail(what + ": \"rect\" " + j.dump() + " is empty or negative");
    for (int64_t x : v)
      if (x > kMaxPixels) Fail(what + ": \"rect\" " + j.dump() + " is larger than any image");
    return PixelRect{static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]), static_cast<int>(v[3])};
  }

  Vec2 PivotOf(const Json& obj, Vec2 def, const std::string& what) const {
    if (!obj.contains("pivot")) return def;
    const Json& j = obj["pivot"];
    if (!j.is_array() || j.size() != 2 || !j[0].is_number() || !j[1].is_number())
      Fail(what + ": \"pivot\" must be [x, y], got " + j.dump());
    return {j[0].get<float>(), j[1].get<float>()};
  }

  // A missing key gives `def` as it is, without testing it against `min`; a value that is present
  // must lie between `min` and kMaxPixels.
  int IntOr(const Json& obj, const char* key, int def, int min, const std::string& what) const {
    if (!obj.contains(key)) return def;
    const Json& j = obj[key];
    if (!j.is_number_integer() || j.get<int64_t>() < min || j.get<int64_t>() > kMaxPixels)
      Fail(what + ": \"" + key + "\" must be a whole number from " + std::to_string(min) + " to " +
           std::to_string(kMaxPixels) + ", got " + j.dump());
    return j.get<int>();
  }

  void AddFrame(SpriteSheet& sheet, SpriteFrame f) {
    // Named frames and strip cells share one set of names: a frame "run_0" clashes with a strip
    // whose prefix is "run_". Find could only ever reach the first of two equal names.
    if (!names_.insert(f.name).second) Fail("frame \"" + f.name + "\" is named twice");
    sheet.frames.push_back(std::move(f));
  }

  std::set<std::string> names_;
  std::string file_;
};
}  // namespace

SpriteSheet SpriteSheet::Read(const std::filesystem::path& file, const std::filesystem::path& defaultImage) {
  SheetReader r(file);
  std::ifstream in(file, std::ios::binary);
  if (!in) r.Fail("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  Json doc;
  try {
    doc = Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    r.Fail("not valid JSON (" + ContentError::OneLine(e.what()) + ")");
  }
  if (!doc.is_object()) r.Fail("expected a JSON object");

  SpriteSheet sheet;
  sheet.file = file;
  sheet.image = defaultImage;
  if (doc.contains("image")) {
    if (!doc["image"].is_string() || doc["image"].get<std::string>().empty()) r.Fail("\"image\" must be a file name");
    // Relative to the sheet's own folder, not the working directory; an absolute path replaces the
    // folder.
    sheet.image = file.parent_path() / doc["image"].get<std::string>();
  }
  if (doc.contains("pixelsPerUnit")) {
    const Json& j = doc["pixelsPerUnit"];
    // Tested after conversion to float, so a value such as 1e-60, which becomes 0, is refused too.
    if (!j.is_number() || !(j.get<float>() > 0)) r.Fail("\"pixelsPerUnit\" must be a number above 0, got " + j.dump());
    sheet.pixelsPerUnit = j.get<float>();
  }
  // Must be read before the frames and strips, which fall back on it when they have no pivot of
  // their own.
  sheet.pivot = r.PivotOf(doc, sheet.pivot, "sheet");

  if (doc.contains("frames")) {
    const Json& frames = doc["frames"];
    if (!frames.is_object()) r.Fail("\"frames\" must map frame names to {\"rect\": [x, y, w, h]}");
    for (const auto& [name, f] : frames.items()) {
      const std::string what = "frame \"" + name + "\"";
      if (!f.is_object() || !f.contains("rect")) r.Fail(what + ": expected {\"rect\": [x, y, width, height]}");
      r.AddFrame(sheet, SpriteFrame{name, r.RectOf(f["rect"], what), r.PivotOf(f, sheet.pivot, what)});
    }
  }
  if (doc.contains("strips")) {
    const Json& strips = doc["strips"];
    if (!strips.is_array()) r.Fail("\"strips\" must be a list");
    for (size_t i = 0; i < strips.size(); ++i) {
      const Json& s = strips[i];
      const std::string what = "strip " + std::to_string(i);
      if (!s.is_object() || !s.contains("prefix") || !s["prefix"].is_string() || !s.contains("rect"))
        r.Fail(what + ": expected {\"prefix\": text, \"rect\": [x, y, width, height], \"count\": n}");
      const std::string prefix = s["prefix"].get<std::string>();
      const PixelRect first = r.RectOf(s["rect"], what);
      const int count = r.IntOr(s, "count", 1, 1, what);
      // Defaulting to `count` puts all cells in one row; the minimum of 1 keeps the division and
      // remainder below from dividing by zero.
      const int columns = r.IntOr(s, "columns", count, 1, what);
      const int spacing = r.IntOr(s, "spacing", 0, 0, what);
      const Vec2 pivot = r.PivotOf(s, sheet.pivot, what);
      for (int k = 0; k < count; ++k) {
        // The remainder gives the column and the quotient the row. With rect [0, 96, 64, 96], 4
        // columns and spacing 2, cell 5 is in column 1, row 1, at x = 66, y = 194. The products
        // can pass int's range (65535 steps of up to 131072 pixels), hence 64 bits until the check
        // below has passed.
        const int64_t x = first.x + int64_t{k % columns} * (first.w + spacing);
        const int64_t y = first.y + int64_t{k / columns} * (first.h + spacing);
        if (x > kMaxPixels || y > kMaxPixels) r.Fail(what + ": cell " + std::to_string(k) + " lies beyond any image");
        PixelRect rc{static_cast<int>(x), static_cast<int>(y), first.w, first.h};
        r.AddFrame(sheet, SpriteFrame{prefix + std::to_string(k), rc, pivot});
      }
    }
  }
  return sheet;
}

// Only the right and bottom edges are tested, since Read has already refused negative positions. A
// frame may end exactly at the edge: x = 64 with width 64 fits an image 128 wide.
void SpriteSheet::CheckBounds(int imageWidth, int imageHeight) const {
  for (const SpriteFrame& f : frames)
    if (int64_t{f.rect.x} + f.rect.w > imageWidth || int64_t{f.rect.y} + f.rect.h > imageHeight)
      throw ContentError(file.string(), "frame \"" + f.name + "\" [" + std::to_string(f.rect.x) + ", " +
                                            std::to_string(f.rect.y) + ", " + std::to_string(f.rect.w) + ", " +
                                            std::to_string(f.rect.h) + "] reaches outside the " +
                                            std::to_string(imageWidth) + "x" + std::to_string(imageHeight) + " image");
}

// Searches in order and returns null when nothing matches. The pointer leads into `frames`, so it
// is good only while that vector is neither changed nor destroyed.
const SpriteFrame* SpriteSheet::Find(const std::string& name) const {
  for (const SpriteFrame& f : frames)
    if (f.name == name) return &f;
  return nullptr;
}

}  // namespace nr
