#pragma once
// What happened during a run, in order, for the state dump: scenes loaded, sounds, ads, urls, http,
// errors and log lines. Each event is a JSON object with "t" (unscaled seconds) and "kind".
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace nr {

class EventLog {
 public:
  void Add(double t, const std::string& kind, nlohmann::json fields = nlohmann::json::object());
  const std::vector<nlohmann::json>& events() const { return events_; }
  void Clear() { events_.clear(); }
  // Counts events of a kind (handy in tests).
  size_t Count(const std::string& kind) const;

 private:
  std::vector<nlohmann::json> events_;
};

}  // namespace nr
