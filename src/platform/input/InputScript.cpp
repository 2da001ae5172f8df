/*
 * Parses a text script into timed events and stops at the first bad line with an exception naming
 * the file and line. Load reads the whole file and hands it to Parse, which splits each line into
 * words: the time, the event kind, then that kind's arguments. The events stay in time order,
 * which TakeDue needs because it only moves forward and stops at the first event not yet due.
 */
#include "platform/input/InputScript.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace nr {

namespace {
bool ParseNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtod(s.c_str(), &end);
  // The whole word must be used up: "1.5s" fails because parsing stops at the "s".
  return end == s.c_str() + s.size() && out == out;  // rejects NaN
}

// Touch ids are small whole numbers (the window numbers fingers 0 to 9).
constexpr int kMaxTouchId = 1000;

bool ParseTouchId(const std::string& s, int& out) {
  double id = 0;
  // The range is tested before the cast, since converting a double that does not fit an int is
  // undefined. A fraction fails the last test: 2.5 becomes 2, which differs.
  if (!ParseNumber(s, id) || id < 0 || id > kMaxTouchId || id != static_cast<double>(static_cast<int>(id))) return false;
  out = static_cast<int>(id);
  return true;
}
}  // namespace

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
  InputScript script;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  double last = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // The comment is cut before the words are split, so no name or argument can contain '#'.
    if (auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
    std::istringstream ls(line);
    std::vector<std::string> w;
    for (std::string word; ls >> word;) w.push_back(word);
    if (w.empty()) continue;
    // Always throws, so the code after a failed check never runs and may index the words that
    // check has counted.
    auto fail = [&](const std::string& why) {
      throw std::invalid_argument(fileName + ":" + std::to_string(lineNo) + ": " + why);
    };
    ScriptEvent e;
    e.line = lineNo;
    if (!ParseNumber(w[0], e.time) || e.time < 0) fail("expected a time in seconds, got \"" + w[0] + "\"");
    // Equal times are allowed, and such events keep the order of their lines.
    if (e.time < last) fail("times must not go backwards");
    last = e.time;
    if (w.size() < 2) fail("missing an event after the time");
    const std::string& kind = w[1];
    if (kind == "key") {
      if (w.size() != 4 || (w[2] != "down" && w[2] != "up")) fail("expected: key down|up NAME");
      e.kind = ScriptEvent::Key;
      e.down = w[2] == "down";
      e.name = w[3];
    } else if (kind == "touch") {
      double x = 0, y = 0;
      // The word count is tested first, which keeps w[4] and w[5] from being read on a short line.
      if (w.size() != 6 || !ParseNumber(w[4], x) || !ParseNumber(w[5], y))
        fail("expected: touch ID began|moved|ended X Y");
      if (!ParseTouchId(w[2], e.finger))
        fail("a touch id is a whole number from 0 to " + std::to_string(kMaxTouchId) + ", got \"" + w[2] + "\"");
      e.kind = ScriptEvent::TouchEv;
      if (w[3] == "began") e.phase = TouchPhase::Began;
      else if (w[3] == "moved") e.phase = TouchPhase::Moved;
      else if (w[3] == "ended") e.phase = TouchPhase::Ended;
      else if (w[3] == "canceled") e.phase = TouchPhase::Canceled;
      else fail("unknown touch phase \"" + w[3] + "\"");
      e.position = {static_cast<float>(x), static_cast<float>(y)};
    } else if (kind == "click") {
      if (w.size() != 3) fail("expected: click OBJECT/PATH");
      e.kind = ScriptEvent::Click;
      e.name = w[2];
    } else if (kind == "call") {
      if (w.size() < 4) fail("expected: call TARGET OPERATION [ARGUMENT]");
      e.kind = ScriptEvent::Call;
      e.name = w[2];
      e.method = w[3];
      if (w.size() > 4) {
        e.hasArg = true;
        e.arg = w[4];
        // Words are joined by one space whatever the spacing in the script: "a   b" arrives as "a
        // b".
        for (size_t i = 5; i < w.size(); ++i) e.arg += " " + w[i];  // text arguments may hold spaces
      }
    } else if (kind == "ad") {
      if (w.size() != 3 || (w[2] != "completed" && w[2] != "closed")) fail("expected: ad completed|closed");
      e.kind = ScriptEvent::Ad;
      e.name = w[2];
    } else {
      fail("unknown event \"" + kind + "\"");
    }
    script.events_.push_back(std::move(e));
  }
  return script;
}

InputScript InputScript::Load(const std::string& path) {
  std::error_code ec;
  // A missing path passes this test and gets the "cannot open" message below. The error_code
  // overloads report failures without throwing another exception type.
  if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec))
    throw std::invalid_argument(path + ": the input script is not a regular file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument(path + ": cannot open the input script");
  std::stringstream ss;
  // An empty file sets the fail bit on ss, not on in, and so gives a script with no events.
  ss << in.rdbuf();
  if (in.bad()) throw std::invalid_argument(path + ": cannot read the input script");
  return Parse(ss.str(), path);
}

}  // namespace nr
