#include "platform/core/EventLog.h"

namespace nr {

void EventLog::Add(double t, const std::string& kind, nlohmann::json fields) {
  if (fields.is_object()) {
    // The fields become the event; a "t" or "kind" among them is kept (emplace leaves a key alone).
    fields.emplace("t", t);
    fields.emplace("kind", kind);
    events_.push_back(std::move(fields));
  } else {
    nlohmann::json e = nlohmann::json::object();
    e["t"] = t;
    e["kind"] = kind;
    for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
    events_.push_back(std::move(e));
  }
  if (limit_ != 0 && events_.size() >= 2 * limit_) {
    const size_t drop = events_.size() - limit_;
    events_.erase(events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(drop));
    dropped_ += drop;
  }
}

void EventLog::SetLimit(size_t count) { limit_ = count; }

size_t EventLog::Count(const std::string& kind) const {
  size_t n = 0;
  for (const auto& e : events_) n += e["kind"] == kind;
  return n;
}

}  // namespace nr
