#pragma once
// Reads an animator controller from its JSON file (docs/formats/animator.md). Every problem is a
// ContentError "<file>: <problem>" naming the part of the file at fault.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimatorController.h"

namespace nr {

class Sprite;

class AnimatorControllerReader {
 public:
  // Finds a clip frame's sprite by name; null when there is none.
  using SpriteResolver = std::function<Sprite*(const std::string& name)>;

  static std::unique_ptr<AnimatorController> LoadFile(const std::string& path, const SpriteResolver& sprites);
  static std::unique_ptr<AnimatorController> Parse(std::string_view text, const std::string& file,
                                                   const SpriteResolver& sprites);
};

}  // namespace nr
