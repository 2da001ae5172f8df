// libFuzzer target for animator controller files: any input reads or throws ContentError with one
// line. Clip frames whose names start with "s" resolve to a sprite, others are missing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/anim/AnimatorControllerReader.h"
#include "platform/core/ContentError.h"
#include "platform/render/Sprite.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static nr::Sprite sprite;
  const auto resolve = [](const std::string& name) -> nr::Sprite* {
    return !name.empty() && name[0] == 's' ? &sprite : nullptr;
  };
  try {
    nr::AnimatorControllerReader::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json",
                                        resolve);
  } catch (const nr::ContentError& e) {
    if (std::string_view(e.what()).find('\n') != std::string_view::npos) std::abort();
  }
  return 0;
}
