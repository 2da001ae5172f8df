/*
 * Answers board requests: a target is parsed, its code is looked up in the map for its role, and
 * the entry is stored or a page of entries is formatted as text. The two maps are filled in the
 * constructor and only read afterwards; the store is borrowed and must outlive the service.
 */
#include "BoardService.h"

#include <ctime>
#include <iostream>

#include "BoardRequest.h"

namespace nr::board {

// gmtime_r fills a local tm, so concurrent requests share no buffer. The fixed-width form sorts as
// text in time order.
std::string UtcNowText() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

std::string FormatEntries(const std::vector<BoardEntry>& entries) {
  std::string out;
  for (const BoardEntry& e : entries) {
    out += e.name;
    out += '|';
    out += std::to_string(e.score);
    out += '|';
    out += std::to_string(e.seconds);
    out += '|';
    out += e.text;
    out += '|';
    out += e.date;
    out += '\n';
  }
  return out;
}

BoardService::BoardService(const BoardConfig& config, BoardStore& store, Clock clock)
    : store_(store), clock_(std::move(clock)) {
  // Checked before the maps are filled, because a repeated code would silently overwrite another
  // board's mapping.
  CheckBoardConfig(config);
  for (const auto& [name, codes] : config.boards) {
    privateCodes_[codes.privateCode] = name;
    publicCodes_[codes.publicCode] = name;
  }
}

BoardAnswer BoardService::Handle(std::string_view target) const {
  BoardRequest r = ParseBoardRequest(target);
  const auto& codes = r.writes ? privateCodes_ : publicCodes_;
  auto board = codes.find(r.code);
  // The code is judged before the fields, so a caller without a valid code gets 404 and never a
  // field error.
  if (r.kind == BoardRequest::Kind::NotFound || board == codes.end()) return {404, "not found\n"};
  if (r.kind == BoardRequest::Kind::Bad) return {400, r.error + "\n"};
  try {
    if (r.kind == BoardRequest::Kind::Add) {
      store_.Submit(board->second, {r.name, r.score, r.seconds, r.text, clock_()});
      return {200, "OK\n"};
    }
    return {200, FormatEntries(store_.Read(board->second, r.start, r.count))};
  } catch (const StoreError& e) {
    // The storage error's details go to the log only; the client gets a fixed line.
    std::cerr << "nightraven-board: " << e.what() << '\n';
    return {503, "storage unavailable\n"};
  }
}

}  // namespace nr::board
