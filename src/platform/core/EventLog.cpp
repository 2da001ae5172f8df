#include "platform/core/EventLog.h"

namespace nr {

void EventLog::Add(double t, const std::string& kind, nlohmann::json fields) {
  nlohmann::json e = nlohmann::json::object();
  e["t"] = t;
  e["kind"] = kind;
  for (auto it = fields.begin(); it != fields.end(); ++it) e[it.key()] = it.value();
  events_.push_back(std::move(e));
}

size_t EventLog::Count(const std::string& kind) const {
  size_t n = 0;
  for (const auto& e : events_) n += e["kind"] == kind;
  return n;
}

}  // namespace nr
