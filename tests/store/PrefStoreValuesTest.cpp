// Reads, writes and deletions on the in-memory side of the store.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/store/PrefStore.h"

namespace nr {
namespace {

// Exercises the store without a file: typed reads with a default, overwriting, deletion, and the
// repairs made to values that the file format cannot hold. A key has one value with one type, and
// a read succeeds only if both the key and the type match; otherwise it returns the caller's
// default. For that reason many checks pass a default that differs from the stored value, since a
// lost entry could otherwise look like a correct one. Unrepresentable floats and ill-formed text
// are already changed when set, so reads and ToJson agree.
TEST(PrefStoreValues, MissingKeysReadAsTheCallersDefault) {
  const PrefStore store;
  EXPECT_EQ(store.GetInt("Coin"), 0);
  EXPECT_EQ(store.GetInt("Coin", 7), 7);
  EXPECT_EQ(store.GetFloat("AudioValue"), 0.0f);
  EXPECT_EQ(store.GetFloat("AudioValue", 1.0f), 1.0f);
  EXPECT_EQ(store.GetString("UserName"), "");
  EXPECT_EQ(store.GetString("UserName", "Player"), "Player");
  EXPECT_FALSE(store.HasKey("Coin"));
}

TEST(PrefStoreValues, WritesAreVisibleAtOnceAndOverwrite) {
  PrefStore store;
  store.SetInt("Coin", 5);
  store.SetFloat("AudioValue", 0.25f);
  store.SetString("NinjaInUse", "NINJA1");
  EXPECT_EQ(store.GetInt("Coin"), 5);
  EXPECT_EQ(store.GetFloat("AudioValue"), 0.25f);
  EXPECT_EQ(store.GetString("NinjaInUse"), "NINJA1");

  store.SetInt("Coin", std::numeric_limits<int>::min());
  EXPECT_EQ(store.GetInt("Coin", 1), std::numeric_limits<int>::min());
  store.SetInt("Coin", std::numeric_limits<int>::max());
  EXPECT_EQ(store.GetInt("Coin"), std::numeric_limits<int>::max());
  // An empty string is a stored value and not a deletion: the key remains, and the read below
  // returns "" instead of the default.
  store.SetString("NinjaInUse", "");
  EXPECT_TRUE(store.HasKey("NinjaInUse"));
  EXPECT_EQ(store.GetString("NinjaInUse", "default"), "");
}

// Reads do not convert: the int 5 does not read as 5.0f, and the text "7" does not read as 7. Code
// that changes the type of a key will therefore get its default for values stored earlier.
TEST(PrefStoreValues, ReadingAnotherTypeGivesTheDefault) {
  PrefStore store;
  store.SetInt("i", 5);
  store.SetFloat("f", 2.5f);
  store.SetString("s", "7");
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetString("f", "d"), "d");
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetFloat("s", -1.0f), -1.0f);

  // A write of another type replaces the value and its type.
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i"), "now text");
}

TEST(PrefStoreValues, KeysAreCaseSensitiveAndAnyString) {
  PrefStore store;
  store.SetInt("Coin", 1);
  EXPECT_FALSE(store.HasKey("coin"));
  EXPECT_FALSE(store.HasKey("COIN"));
  store.SetInt("coin", 2);
  store.SetInt("", 3);
  // The trailing space makes this a fourth key, so keys are not trimmed.
  store.SetInt("Coin ", 4);
  EXPECT_EQ(store.GetInt("Coin"), 1);
  EXPECT_EQ(store.GetInt("coin"), 2);
  EXPECT_EQ(store.GetInt(""), 3);
  EXPECT_EQ(store.GetInt("Coin "), 4);
}

TEST(PrefStoreValues, DeleteKeyRemovesOnlyThatKeyAndDeleteAllEverything) {
  PrefStore store;
  store.SetInt("buttonleftx", 1);
  store.SetFloat("button2leftx", 2.0f);
  store.SetString("UserName", "Player1234");
  store.DeleteKey("button2leftx");
  // Deleting a key that does not exist has no effect on the others.
  store.DeleteKey("never-written");
  EXPECT_FALSE(store.HasKey("button2leftx"));
  EXPECT_EQ(store.GetFloat("button2leftx", 9.0f), 9.0f);
  EXPECT_EQ(store.GetInt("buttonleftx"), 1);
  EXPECT_EQ(store.GetString("UserName"), "Player1234");

  store.DeleteAll();
  EXPECT_FALSE(store.HasKey("buttonleftx"));
  EXPECT_FALSE(store.HasKey("UserName"));
  EXPECT_EQ(store.ToJson(), nlohmann::json::object());
  store.SetInt("Language", 1);  // usable again after a wipe
  EXPECT_EQ(store.GetInt("Language"), 1);
}

TEST(PrefStoreValues, NonFiniteFloatsAreStoredAsTheirNearestFiniteValue) {
  constexpr float kMax = std::numeric_limits<float>::max();
  const struct {
    float written;
    float read;
  } cases[] = {
      {std::numeric_limits<float>::infinity(), kMax},
      {-std::numeric_limits<float>::infinity(), -kMax},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f},
  };
  PrefStore store;
  for (const auto& c : cases) {
    store.SetFloat("f", c.written);
    // The default of 5.0f equals none of the expected results, so a dropped NaN cannot pass for
    // the stored 0.
    EXPECT_EQ(store.GetFloat("f", 5.0f), c.read) << "written " << c.written;
    EXPECT_NO_THROW((void)store.ToJson().dump());
  }
}

TEST(PrefStoreValues, IllFormedUtf8IsRepairedOnWriteAndFoundUnderEitherSpelling) {
  PrefStore store;
  // The literals are split before "end" because its e is a hex digit and would be read as part of
  // the escape.
  store.SetString("name", "ok\xFF" "end\xC3");  // a stray byte and a cut-off two-byte sequence
  EXPECT_EQ(store.GetString("name"), "ok\xEF\xBF\xBD" "end\xEF\xBF\xBD");

  store.SetInt("key\xE2\x82", 3);  // truncated three-byte sequence: one replacement
  // Lookups repair the key in the same way as writes do, so the original bytes and the repaired
  // spelling reach the same entry. Skipping the repair in one of HasKey, the getters or DeleteKey
  // would make such keys unreachable there.
  EXPECT_TRUE(store.HasKey("key\xE2\x82"));
  EXPECT_EQ(store.GetInt("key\xEF\xBF\xBD"), 3);
  EXPECT_EQ(store.ToJson().dump(), "{\"key\xEF\xBF\xBD\":{\"int\":3},\"name\":{\"string\":\"ok\xEF\xBF\xBD" "end\xEF\xBF\xBD\"}}")
      << "the dump must not throw on stored text";
  store.DeleteKey("key\xE2\x82");
  EXPECT_FALSE(store.HasKey("key\xEF\xBF\xBD"));

  store.SetString("kept", "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA \xF0\x9F\x90\xA6");  // "Игрок 🐦"
  EXPECT_EQ(store.GetString("kept"), "\xD0\x98\xD0\xB3\xD1\x80\xD0\xBE\xD0\xBA \xF0\x9F\x90\xA6");
  store.SetString("surrogate", "\xED\xA0\x80");  // an encoded UTF-16 surrogate is not UTF-8
  // Three replacements here, against one for E2 82 above. E2 82 is the valid start of a longer
  // sequence and is replaced as a unit, whereas A0 may not follow ED, so none of the three bytes
  // joins another.
  EXPECT_EQ(store.GetString("surrogate"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");
}

// A whole float keeps its ".0", so 1.0f does not look like an int, and 0.1f prints as 0.1 instead
// of the longer digits of its exact value as a double.
TEST(PrefStoreValues, ToJsonUsesTheFileFormatWithSortedKeys) {
  PrefStore store;
  store.SetString("NinjaInUse", "NINJA1");
  store.SetInt("Coin", 5);
  store.SetFloat("AudioValue", 1.0f);
  store.SetFloat("Volume", 0.1f);
  EXPECT_EQ(store.ToJson().dump(),
            R"({"AudioValue":{"float":1.0},"Coin":{"int":5},"NinjaInUse":{"string":"NINJA1"},)"
            R"("Volume":{"float":0.1}})");
}

// A store has no file either when it is built without a path or when it is opened with an empty
// one. Both must accept Save as a success with no error text, so callers need no special case.
TEST(PrefStoreValues, MemoryOnlyStoreSavesNothingAndSucceeds) {
  PrefStore stores[2];
  stores[1].Open(std::filesystem::path());
  for (PrefStore& store : stores) {
    store.SetInt("Coin", 5);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.File().empty());
    EXPECT_FALSE(store.LoadProblem().has_value());
    EXPECT_EQ(store.LastError(), "");
    EXPECT_EQ(store.GetInt("Coin"), 5);
  }
}

}  // namespace
}  // namespace nr
