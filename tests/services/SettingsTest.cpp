/*
 * Checks settings looked up by dotted path: typed reads that fall back to the caller's default,
 * writes that create missing levels and survive a save and reload, and damaged files that end in a
 * ContentError. The first test parses JSON in memory, the others go through files in the temporary
 * directory. Those names carry the process id, so test processes running side by side don't
 * overwrite each other's files.
 */
#include "platform/services/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"

namespace fs = std::filesystem;
using nr::Settings;

namespace {

fs::path TempFile(const std::string& name, const std::string& text) {
  fs::path p = fs::temp_directory_path() / ("nr_settings_" + std::to_string(::getpid()) + "_" + name);
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before a caller reads it.
  std::ofstream(p) << text;
  return p;
}

}  // namespace

TEST(SettingsTest, LookupsByDottedPathFallBackOnMissingOrMistypedValues) {
  Settings s = Settings::FromJson(nlohmann::json::parse(
      R"({"leaderboard": {"baseUrl": "http://127.0.0.1:8080", "timeoutSeconds": 4}, "advertising": {"enabled": false}})"));
  EXPECT_EQ(s.GetString("leaderboard.baseUrl"), "http://127.0.0.1:8080");
  EXPECT_EQ(s.GetNumber("leaderboard.timeoutSeconds", 1), 4);
  EXPECT_FALSE(s.GetBool("advertising.enabled", true));
  EXPECT_EQ(s.GetString("leaderboard.timeoutSeconds", "x"), "x");  // a number is not a string
  EXPECT_TRUE(s.GetBool("advertising.enabled.deeper", true));      // a path through a value
  EXPECT_EQ(s.GetString("nothing.here", "d"), "d");
  EXPECT_EQ(s.Find("leaderboard.baseUrl.x"), nullptr);
}

TEST(SettingsTest, SetCreatesThePathAndSaveRoundTripsThroughTheFile) {
  fs::path file = fs::temp_directory_path() / ("nr_settings_rt_" + std::to_string(::getpid()) + ".json");
  fs::remove(file);
  Settings s = Settings::Load(file.string());  // missing: a fresh install
  EXPECT_EQ(s.Find("advertising"), nullptr);
  s.Set("advertising.enabled", false);
  ASSERT_TRUE(s.Save()) << s.LastError();
  Settings again = Settings::Load(file.string());
  EXPECT_FALSE(again.GetBool("advertising.enabled", true));
  fs::remove(file);
}

TEST(SettingsTest, DamagedFilesAreOneLineErrorsNamingTheFile) {
  // Three kinds of damage: text that is no JSON, valid JSON whose root is not an object, and
  // 100000 unclosed brackets, where nesting depth must also end in an ordinary error.
  const std::pair<const char*, std::string> cases[] = {
      {"garbage", "not json {"},
      {"array", "[1, 2]"},
      {"deep", std::string(100000, '[')},
  };
  for (const auto& [name, text] : cases) {
    fs::path p = TempFile(name, text);
    try {
      Settings::Load(p.string());
      ADD_FAILURE() << name << " was accepted";
    } catch (const nr::ContentError& e) {
      EXPECT_EQ(e.file(), p.string()) << name;
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << name;
    }
    fs::remove(p);
  }
}
