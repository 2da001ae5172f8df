/*
 * Gives a store test a directory of its own, with helpers that plant a file's exact bytes there
 * and show what a store leaves behind.
 */
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace nr::test {

// A fresh directory per test, removed afterwards.
class StoreDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id separates test processes running side by side, the counter the tests within
    // one: process 812 uses nr-store-test-812-0, then nr-store-test-812-1.
    static std::atomic<int> counter{0};
    dir_ = std::filesystem::temp_directory_path() /
           ("nr-store-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a run that died before TearDown may have left this name behind.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(dir_, ignored);
  }

  std::filesystem::path Path(const std::string& name) const { return dir_ / name; }
  std::filesystem::path PrefsFile() const { return Path("prefs.json"); }

  std::filesystem::path dir_;
};

inline void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A file that cannot be opened reads as an empty string, just like an empty one.
inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Names of the entries in `dir`.
inline std::set<std::string> ListDir(const std::filesystem::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

}  // namespace nr::test
