// Saving to and loading from the preference file.
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "StoreTestFiles.h"
#include "platform/store/PrefStore.h"

namespace nr {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using test::ListDir;
using test::ReadBytes;
using test::WriteBytes;

// Saves values through one store and reads them back through another, so that what is compared has
// gone through the file and not just through memory. Building a store or calling Open loads the
// file, and Save writes it; changes made in between exist in that store alone. The tests check the
// exact text written, the bits of floats, hand-written input, and how saving treats missing
// directories, symbolic links and leftover temporary files.
class PrefStoreFile : public test::StoreDirTest {};

// The three missing directory levels are created by Save and not by the constructor, so a program
// that merely opens a store leaves no trace on disk.
TEST_F(PrefStoreFile, MissingFileIsAFreshInstallAndSaveCreatesItsDirectories) {
  const fs::path file = Path("a/b/c/prefs.json");
  PrefStore store(file);
  EXPECT_FALSE(store.LoadProblem().has_value());
  EXPECT_EQ(store.ToJson(), nlohmann::json::object());
  EXPECT_FALSE(fs::exists(Path("a"))) << "opening alone writes nothing";

  EXPECT_TRUE(store.Save()) << store.LastError();
  EXPECT_EQ(ReadBytes(file), "{}\n");
  EXPECT_EQ(ListDir(Path("a/b/c")), std::set<std::string>{"prefs.json"});
  const PrefStore reloaded(file);
  EXPECT_FALSE(reloaded.LoadProblem().has_value());
}

TEST_F(PrefStoreFile, SaveAndReloadKeepsEveryValueAndType) {
  const std::string russian = "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA";            // Игрок
  // The literal is split after \x9F because a hex escape takes in every hex digit that follows,
  // and the e of "Größe" is one.
  const std::string german = "Gr\xC3\xB6\xC3\x9F" "e \xC3\x84\xC3\x96\xC3\x9C\xC3\xA4\xC3\xBC";  // Größe ÄÖÜäü
  // The s suffix keeps the text after the embedded NUL, which conversion from a plain literal
  // would cut off.
  const std::string withControls = "tab\there \"quoted\" back\\slash nul\0end"s;
  {
    PrefStore store(PrefsFile());
    store.SetInt("Coin", 123456);
    store.SetInt("Min", std::numeric_limits<int>::min());
    store.SetInt("Max", std::numeric_limits<int>::max());
    store.SetFloat("AudioValue", 0.5f);
    store.SetString("UserName", russian);
    store.SetString(german, german);
    store.SetString("controls", withControls);
    store.SetInt("", -1);
    store.SetInt("coin", 7);
    ASSERT_TRUE(store.Save()) << store.LastError();
  }
  const PrefStore store(PrefsFile());
  // The message is streamed only when the expectation fails, and then the optional holds a value
  // to dereference.
  EXPECT_FALSE(store.LoadProblem().has_value()) << *store.LoadProblem();
  EXPECT_EQ(store.GetInt("Coin"), 123456);
  EXPECT_EQ(store.GetInt("Min"), std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("Max"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetFloat("AudioValue"), 0.5f);
  EXPECT_EQ(store.GetString("UserName"), russian);
  EXPECT_EQ(store.GetString(german), german);
  EXPECT_EQ(store.GetString("controls"), withControls);
  EXPECT_EQ(store.GetInt(""), -1);
  EXPECT_EQ(store.GetInt("coin"), 7);
  EXPECT_EQ(store.GetFloat("Coin", -1.0f), -1.0f) << "types survive the file";
  // Nine separate entries: the empty key is kept, and "coin" has not merged with "Coin".
  EXPECT_EQ(store.ToJson().size(), 9u);
}

// Compares bit patterns because == treats -0.0f and 0.0f as equal and would miss a lost sign. The
// fixed list supplies the edges, such as the smallest denormal and the neighbours of 1, and random
// patterns fill up the rest.
TEST_F(PrefStoreFile, FloatsReadBackWithIdenticalBits) {
  std::vector<float> values = {
      0.1f, 1e-38f, 3.4e38f, -0.0f, 0.0f, 1.0f / 3.0f, 16777217.0f, 123456.789f,
      std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest(),
      std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
      -std::numeric_limits<float>::denorm_min(), std::nextafter(1.0f, 2.0f), std::nextafter(1.0f, 0.0f),
  };
  // The fixed seed gives the same values on every run, so a failure can be repeated.
  std::mt19937 random(20240611);
  while (values.size() < 3000) {  // arbitrary bit patterns, all exponents
    const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    // Infinities and NaNs are left out because the store replaces them when they are set, so their
    // bits could not match.
    if (std::isfinite(value)) {
      values.push_back(value);
    }
  }
  {
    PrefStore store(PrefsFile());
    for (std::size_t i = 0; i < values.size(); ++i) {
      store.SetFloat("f" + std::to_string(i), values[i]);
    }
    ASSERT_TRUE(store.Save()) << store.LastError();
  }
  const PrefStore store(PrefsFile());
  ASSERT_FALSE(store.LoadProblem().has_value()) << *store.LoadProblem();
  for (std::size_t i = 0; i < values.size(); ++i) {
    // The NaN default matches none of the finite values written, so a missing or mistyped entry
    // fails the comparison instead of passing as 0.
    const float read = store.GetFloat("f" + std::to_string(i), std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(std::bit_cast<std::uint32_t>(read), std::bit_cast<std::uint32_t>(values[i]))
        << "wrote " << values[i] << ", read " << read;
  }
}

TEST_F(PrefStoreFile, NonFiniteFloatsReloadAsWhatWasReadBeforeSaving) {
  PrefStore store(PrefsFile());
  store.SetFloat("inf", std::numeric_limits<float>::infinity());
  store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
  ASSERT_TRUE(store.Save()) << store.LastError();
  const PrefStore reloaded(PrefsFile());
  EXPECT_FALSE(reloaded.LoadProblem().has_value());
  EXPECT_EQ(reloaded.GetFloat("inf"), store.GetFloat("inf"));
  // NaN is stored as 0, which is also what a missing key reads as without a default. Passing 1.0f
  // tells the two apart.
  EXPECT_EQ(reloaded.GetFloat("nan", 1.0f), store.GetFloat("nan", 1.0f));
}

// The keys are set out of order to show that the file sorts them. 0.1f must appear as 0.1 and not
// as its widened double value, 0.10000000149011612. Any change to spacing or line ends fails this
// test, since it compares whole bytes.
TEST_F(PrefStoreFile, FileIsReadableJsonWithOneEntryPerLineInKeyOrder) {
  PrefStore store(PrefsFile());
  store.SetString("NinjaInUse", "NINJA1");
  store.SetInt("Coin", 5);
  store.SetFloat("AudioValue", 0.1f);
  store.SetString("UserName", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA");
  ASSERT_TRUE(store.Save()) << store.LastError();
  EXPECT_EQ(ReadBytes(PrefsFile()),
            "{\n"
            "  \"AudioValue\": {\"float\": 0.1},\n"
            "  \"Coin\": {\"int\": 5},\n"
            "  \"NinjaInUse\": {\"string\": \"NINJA1\"},\n"
            "  \"UserName\": {\"string\": \"\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA\"}\n"
            "}\n");
  EXPECT_EQ(nlohmann::json::parse(ReadBytes(PrefsFile())), store.ToJson());
}

TEST_F(PrefStoreFile, WritesBecomeDurableOnlyAtTheNextSave) {
  PrefStore store(PrefsFile());
  store.SetInt("Coin", 1);
  store.SetInt("DM", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("Coin", 2);
  store.DeleteKey("DM");
  // A temporary store loads the file afresh, so it sees the last save and not the pending change
  // to 2 or the pending deletion.
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 1);
  EXPECT_TRUE(PrefStore(PrefsFile()).HasKey("DM"));

  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 2);
  EXPECT_FALSE(PrefStore(PrefsFile()).HasKey("DM"));

  store.DeleteAll();
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(PrefStore(PrefsFile()).ToJson(), nlohmann::json::object());
}

TEST_F(PrefStoreFile, OpenReplacesTheContentsAndForgetsUnsavedWrites) {
  PrefStore store(PrefsFile());
  store.SetInt("Coin", 1);
  ASSERT_TRUE(store.Save());
  store.SetInt("Coin", 2);
  store.SetInt("Unsaved", 3);
  store.Open(PrefsFile());
  EXPECT_EQ(store.GetInt("Coin"), 1);
  EXPECT_FALSE(store.HasKey("Unsaved"));
  // No file exists at this path, so the store must end up empty instead of keeping the entries of
  // the previous one.
  store.Open(Path("other.json"));
  EXPECT_FALSE(store.HasKey("Coin"));
}

TEST_F(PrefStoreFile, LoadsHandWrittenFilesInAnyJsonLayout) {
  WriteBytes(PrefsFile(),
             "\xEF\xBB\xBF"  // a byte-order mark, as some editors write
             "{ \"Coin\":{\"int\":-5}, \"Vol\" : { \"float\" : 2 },\n\t\"Big\": {\"float\": 3.4028235e38},"
             "\"Name\": {\"string\": \"\\u0416\\ud83d\\udc26\"}, \"Tiny\": {\"float\": 1e-60} }");
  const PrefStore store(PrefsFile());
  ASSERT_FALSE(store.LoadProblem().has_value()) << *store.LoadProblem();
  EXPECT_EQ(store.GetInt("Coin"), -5);
  EXPECT_EQ(store.GetFloat("Vol"), 2.0f) << "a whole number is a fine float";
  // As a double, 3.4028235e38 lies slightly above the largest float but rounds to it, so a range
  // check made before rounding would wrongly refuse the file.
  EXPECT_EQ(store.GetFloat("Big"), std::numeric_limits<float>::max());
  EXPECT_EQ(store.GetString("Name"), "\xD0\x96\xF0\x9F\x90\xA6");
  // 1e-60 is too small for a float and loads as 0 instead of counting as damage. The default of
  // 1.0f shows that the entry was found.
  EXPECT_EQ(store.GetFloat("Tiny", 1.0f), 0.0f);
}

TEST_F(PrefStoreFile, SavesThroughASymbolicLinkWithoutReplacingIt) {
  fs::create_directories(Path("real"));
  // The link dangles at first: its target directory exists but the file does not, so the first
  // save has to create the target. Renaming a new file onto the link's own path would replace the
  // link.
  fs::create_symlink(Path("real/prefs.json"), PrefsFile());
  PrefStore store(PrefsFile());
  store.SetInt("Coin", 9);
  ASSERT_TRUE(store.Save()) << store.LastError();
  EXPECT_TRUE(fs::is_symlink(PrefsFile()));
  EXPECT_EQ(PrefStore(Path("real/prefs.json")).GetInt("Coin"), 9);
  EXPECT_EQ(PrefStore(PrefsFile()).GetInt("Coin"), 9);
}

// Cleaning up goes by the name and not by the contents. The name with six characters after ".tmp-"
// is removed, "notes" with five stays, and the third stays because it starts with another file's
// name.
TEST_F(PrefStoreFile, OpenRemovesTemporaryFilesLeftByAnInterruptedSave) {
  {
    PrefStore store(PrefsFile());
    store.SetInt("Coin", 4);
    ASSERT_TRUE(store.Save());
  }
  WriteBytes(Path("prefs.json.tmp-aB3xYz"), "{\"Coin\": {\"in");
  WriteBytes(Path("prefs.json.tmp-notes"), "not ours");
  WriteBytes(Path("other.json.tmp-aB3xYz"), "not ours");
  const PrefStore store(PrefsFile());
  EXPECT_FALSE(store.LoadProblem().has_value());
  EXPECT_EQ(store.GetInt("Coin"), 4);
  EXPECT_EQ(ListDir(dir_), (std::set<std::string>{"prefs.json", "prefs.json.tmp-notes", "other.json.tmp-aB3xYz"}));
}

}  // namespace
}  // namespace nr
