/*
 * Reads the pixel size an SVG declares in its opening tag, and words the refusal for an image
 * whose size exceeds the limits. The size comes from width and height when both are present,
 * otherwise from the viewBox. The two public functions do not call each other, so a caller has to
 * pass the size read by one to the other.
 */
#include "platform/render/ImageLimits.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace nr {

namespace {

// The value of attribute `name` in the tag text `tag`, or nothing.
bool SvgAttribute(std::string_view tag, std::string_view name, std::string_view& value) {
  size_t at = 0;
  while ((at = tag.find(name, at)) != std::string_view::npos) {
    // Whitespace must come before the name, so a search for width does not stop at stroke-width.
    const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
    size_t p = at + name.size();
    at = p;
    if (!starts) continue;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || tag[p] != '=') continue;
    ++p;
    while (p < tag.size() && std::isspace(static_cast<unsigned char>(tag[p]))) ++p;
    if (p >= tag.size() || (tag[p] != '"' && tag[p] != '\'')) continue;
    const size_t end = tag.find(tag[p], p + 1);
    if (end == std::string_view::npos) return false;
    value = tag.substr(p + 1, end - p - 1);
    return true;
  }
  return false;
}

// A length with an optional unit, in pixels at 96 per inch; false for percentages and the like.
bool SvgLength(std::string_view text, double& out) {
  // strtod needs a terminated string, which a view does not promise. The unit below points into
  // this copy.
  const std::string s(text);
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (end == s.c_str() || !std::isfinite(v)) return false;
  std::string_view unit(end);
  while (!unit.empty() && std::isspace(static_cast<unsigned char>(unit.back()))) unit.remove_suffix(1);
  struct Unit {
    std::string_view name;
    double pixels;
  };
  static constexpr Unit kUnits[] = {{"", 1},         {"px", 1},         {"pt", 96.0 / 72}, {"pc", 16},
                                    {"mm", 96 / 25.4}, {"cm", 96 / 2.54}, {"in", 96},        {"em", 16},
                                    {"ex", 8}};
  for (const Unit& u : kUnits)
    if (unit == u.name) {
      // For example, 10mm becomes 10 * 96 / 25.4, about 37.8 pixels.
      out = v * u.pixels;
      return true;
    }
  return false;
}

}  // namespace

std::string ImageSizeProblem(double width, double height) {
  // Written as a negated <= so that NaN is refused too. The product is taken in double, where
  // large sides cannot overflow an integer.
  if (!(width <= kMaxImageSide && height <= kMaxImageSide) ||
      width * height > static_cast<double>(kMaxImagePixels)) {
    // llround has no defined result for NaN or values beyond its range, so those are shown as a
    // word.
    const auto show = [](double v) { return std::isfinite(v) && v < 1e12 ? std::to_string(std::llround(v)) : std::string("huge"); };
    return "the image is " + show(width) + " x " + show(height) + " pixels; at most " + std::to_string(kMaxImageSide) +
           " per side and " + std::to_string(kMaxImagePixels / 1000000) + " million in all are accepted";
  }
  return {};
}

bool ReadSvgSize(std::string_view text, double& width, double& height) {
  size_t open = 0;
  while ((open = text.find("<svg", open)) != std::string_view::npos) {
    const size_t after = open + 4;
    // The character after the name must end it, so a longer name such as <svgx is passed over.
    if (after < text.size() && (std::isspace(static_cast<unsigned char>(text[after])) || text[after] == '>')) break;
    open = after;
  }
  if (open == std::string_view::npos) return false;
  // The tag ends at the first '>' outside quotes.
  size_t close = open;
  char quote = 0;
  for (; close < text.size(); ++close) {
    const char c = text[close];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      break;
    }
  }
  const std::string_view tag = text.substr(open, close - open);
  std::string_view w, h, box;
  // When both are present they decide alone: a width of 100% fails here without trying the
  // viewBox. On failure width may already be written, so use the outputs only after true.
  if (SvgAttribute(tag, "width", w) && SvgAttribute(tag, "height", h))
    return SvgLength(w, width) && SvgLength(h, height);
  if (!SvgAttribute(tag, "viewBox", box)) return false;
  // "min-x min-y width height", separated by spaces and/or commas.
  std::string numbers(box);
  for (char& c : numbers)
    if (c == ',') c = ' ';
  const char* p = numbers.c_str();
  double v[4];
  for (double& x : v) {
    char* end = nullptr;
    x = std::strtod(p, &end);
    // strtod consumed nothing, so there are fewer than four numbers. A box of 0,0,300,150 passes
    // and gives 300 x 150.
    if (end == p) return false;
    p = end;
  }
  width = v[2];
  height = v[3];
  return std::isfinite(width) && std::isfinite(height);
}

}  // namespace nr
