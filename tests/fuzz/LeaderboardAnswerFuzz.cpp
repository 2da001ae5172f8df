// libFuzzer target for the leaderboard answer parser: any text parses without a fault, and every
// entry it yields came from one line with exactly five fields, so no field holds a separator.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/LeaderboardAnswer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const nr::LeaderboardEntry& e : nr::ParseLeaderboardAnswer(text)) {
    for (std::string_view f : {std::string_view(e.playerName), std::string_view(e.shortText), std::string_view(e.dateString)}) {
      if (f.find('|') != std::string_view::npos || f.find('\n') != std::string_view::npos) std::abort();
    }
  }
  return 0;
}
