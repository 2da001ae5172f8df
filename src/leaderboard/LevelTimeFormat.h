#pragma once
// Level times as the game shows them: minutes, seconds and hundredths, "MM:SS.hh". Minutes are not
// wrapped at an hour (61 minutes read "61:00.00"), and the hundredths are the milliseconds / 10,
// so 5 ms reads "00:00.00" and 456 ms ".45".
#include <string>

namespace nr {

std::string FormatLevelTime(long long milliseconds);

}  // namespace nr
