#pragma once
// Scenario tests of the hero's companions on small scenes from tests/data/companions. Steps(n) runs
// n frames of exactly one physics step each.
#include "GameFixture.h"
#include "platform/core/Runtime.h"

namespace nr::test {

class CompanionFixture : public GameFixture {
 protected:
  void Load(const std::string& file) { LoadTestFile("companions/" + file); }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) rt().Frame(rt().time().fixedDeltaTime);
  }
  Vec3 Pos(const std::string& path) { return Find(path)->transform().position(); }
};

}  // namespace nr::test
