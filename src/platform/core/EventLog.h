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
  // Bounds the log for long runs that need no full record (the window): from now on only the
  // newest `count` events or up to twice as many are kept, the oldest dropped in batches so that
  // adding stays cheap. 0 (the default) keeps every event, as the state dump needs.
  void SetLimit(size_t count);
  // Events dropped because of the limit.
  size_t dropped() const { return dropped_; }
  // Counts events of a kind (handy in tests).
  size_t Count(const std::string& kind) const;

 private:
  std::vector<nlohmann::json> events_;
  size_t limit_ = 0;
  size_t dropped_ = 0;
};

}  // namespace nr
