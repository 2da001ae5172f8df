/*
 * Stores the scores in hash maps, which have no fixed order, and keeps the names a second time in
 * a vector that does. SetScore is the one place that adds to either, so both hold the same names.
 * Reads leave the counter alone, so a watcher may call them freely while it redraws.
 */
#include "leaderboard/ScoreManager.h"

#include <algorithm>

namespace nr {

void ScoreManager::Reflect(TypeBuilder<ScoreManager>& t) { t.Field("changeCounter", &ScoreManager::changeCounter); }

void ScoreManager::Init() { initialised_ = true; }

void ScoreManager::Reset() {
  order_.clear();
  playerScores_.clear();
  initialised_ = false;
  // The counter rises here too instead of returning to 0, so a watcher sees the emptied table as a
  // change.
  ++changeCounter;
}

void ScoreManager::SetScore(const std::string& name, const std::string& type, int value) {
  Init();
  auto [it, added] = playerScores_.try_emplace(name);
  // added is true only for a new name, which keeps order_ free of duplicates.
  if (added) order_.push_back(name);
  it->second[type] = value;
  ++changeCounter;
}

// An unknown name or type reads as 0, and find adds no entry for it.
int ScoreManager::GetScore(const std::string& name, const std::string& type) {
  Init();
  auto p = playerScores_.find(name);
  if (p == playerScores_.end()) return 0;
  auto v = p->second.find(type);
  return v == p->second.end() ? 0 : v->second;
}

void ScoreManager::ChangeScore(const std::string& name, const std::string& type, int amount) {
  // A missing value counts from 0, so adding 5 for a new name stores 5. An amount of 0 still
  // raises the counter.
  SetScore(name, type, GetScore(name, type) + amount);
}

bool ScoreManager::HasPlayer(const std::string& name) const { return playerScores_.count(name) != 0; }

std::vector<std::string> ScoreManager::GetPlayerNames() {
  Init();
  return order_;
}

std::vector<std::string> ScoreManager::GetPlayerNames(const std::string& type) {
  std::vector<std::string> names = GetPlayerNames();
  std::stable_sort(names.begin(), names.end(),
                   [&](const std::string& a, const std::string& b) { return GetScore(a, type) > GetScore(b, type); });
  return names;
}

}  // namespace nr
