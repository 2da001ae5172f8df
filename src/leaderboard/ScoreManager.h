#pragma once
// The board list's small in-memory table: per player name, a value per score type ("kills" holds
// a time in milliseconds). Names keep the order they were first stored in; every change raises
// changeCounter, which the list view watches.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"

namespace nr {

class ScoreManager : public Component {
  NR_COMPONENT(ScoreManager, Component)

 public:
  static void Reflect(TypeBuilder<ScoreManager>& t);

  int changeCounter = 0;

  void Init();
  void Reset();
  void SetScore(const std::string& name, const std::string& type, int value);
  int GetScore(const std::string& name, const std::string& type);
  void ChangeScore(const std::string& name, const std::string& type, int amount);
  bool HasPlayer(const std::string& name) const;
  // The names in the order they were first stored.
  std::vector<std::string> GetPlayerNames();
  // The names by that type's value, highest first (equal values keep their first-stored order).
  std::vector<std::string> GetPlayerNames(const std::string& type);
  int GetChangeCounter() const { return changeCounter; }

 private:
  bool initialised_ = false;
  std::vector<std::string> order_;
  std::unordered_map<std::string, std::unordered_map<std::string, int>> playerScores_;
};

}  // namespace nr
