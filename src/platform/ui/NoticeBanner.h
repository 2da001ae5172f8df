#pragma once
// A one-line notice across the top of the game window, over everything (e.g. "progress cannot be
// saved"). The window loop sets or clears its text each frame and draws it after the frame.
#include <string>

#include "platform/ui/TextRasterizer.h"

namespace nr {

class DrawList;
class Font;
class ResourceCache;

class NoticeBanner {
 public:
  static constexpr int kTextSize = 22;

  // `resources` provides the "Default" font.
  explicit NoticeBanner(ResourceCache& resources) : resources_(resources) {}

  // The text shown from now on; empty hides the banner.
  void SetText(const std::string& text) { text_ = text; }
  const std::string& text() const { return text_; }
  bool shown() const { return !text_.empty(); }

  // Appends the banner in canvas pixels; nothing while hidden.
  void Draw(DrawList& out);

 private:
  ResourceCache& resources_;
  const Font* font_ = nullptr;
  bool fontResolved_ = false;
  std::string text_;
  TextRasterizer raster_;
};

}  // namespace nr
