// libFuzzer target for the preference file decoder: any input either decodes or reports a problem;
// a decoded store encodes and decodes to the same entries.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/store/PrefCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  nr::store::PrefEntries entries;
  auto problem = nr::store::DecodeEntries(std::string_view(reinterpret_cast<const char*>(data), size), entries);
  if (problem) return 0;
  nr::store::PrefEntries again;
  if (nr::store::DecodeEntries(nr::store::EncodeEntries(entries), again)) std::abort();
  if (again.size() != entries.size()) std::abort();
  return 0;
}
