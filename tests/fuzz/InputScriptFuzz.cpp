// libFuzzer target for input scripts: any text parses or throws invalid_argument with one line.
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "platform/input/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    nr::InputScript::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.txt");
  } catch (const std::invalid_argument& e) {
    if (std::string(e.what()).find('\n') != std::string::npos) std::abort();
  }
  return 0;
}
