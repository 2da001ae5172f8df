// Files that cannot be loaded: they are kept, reported and replaced by a fresh store.
#include <string>

#include <gmock/gmock.h>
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
using ::testing::HasSubstr;

// Puts files that cannot be loaded at the preference path and checks that the store moves them to
// a numbered copy, explains why in one line and carries on empty. The table pairs file contents
// with a piece of the expected message, and both parameterised tests run once for each row.
// Loading happens in the PrefStore constructor, so a test must write the file before it builds the
// store. The history tests cover what depends on the directory instead of the contents: which copy
// number is free, and a directory standing where the file belongs.
struct DamagedCase {
  // Becomes part of the test's name, so it must be unique in the table and made of letters, digits
  // or underscores.
  const char* name;
  // A std::string because contents may hold NUL bytes. BinaryBytes starts with one, and without
  // its s suffix the literal would end there and give an empty file.
  std::string contents;
  const char* problem;  // expected in the message
};

const DamagedCase kDamagedCases[] = {
    {"Garbage", "this is not json at all\n", "not valid JSON"},
    {"BinaryBytes", "\x00\xFF\xFE\x01{\n\x7F"s, "not valid JSON"},
    {"EmptyFile", "", "not valid JSON"},
    {"Truncated", R"({"Coin": {"int": 5}, "DM": {"in)", "not valid JSON"},
    {"TrailingGarbage", R"({"Coin": {"int": 5}} x)", "not valid JSON"},
    {"InvalidUtf8InString", "{\"Name\": {\"string\": \"\xC3\x28\"}}", "not valid JSON"},
    {"Comment", "{\"Coin\": {\"int\": 5}} // saved", "not valid JSON"},
    {"HugeNumber", R"({"f": {"float": 1e400}})", "not valid JSON"},
    {"Array", R"([{"Coin": {"int": 5}}])", "top level is a JSON array"},
    {"Null", "null", "top level is a JSON null"},
    {"BareNumber", "5", "top level is a JSON number"},
    {"EntryNotAnObject", R"({"Coin": 5})", "entry 'Coin' is not of the form"},
    {"EntryEmpty", R"({"Coin": {}})", "entry 'Coin' is not of the form"},
    {"EntryTwoTypes", R"({"Coin": {"int": 5, "float": 5.0}})", "entry 'Coin' is not of the form"},
    {"UnknownType", R"({"GodMode": {"bool": true}})", "entry 'GodMode' has unknown type 'bool'"},
    {"IntHoldsFraction", R"({"Coin": {"int": 1.5}})", "entry 'Coin': \"int\" needs a whole number, got 1.5"},
    {"IntHoldsText", R"({"Coin": {"int": "5"}})", "\"int\" needs a whole number"},
    {"IntOverflow", R"({"Coin": {"int": 2147483648}})", "int 2147483648 is out of 32-bit range"},
    {"IntUnderflow", R"({"Coin": {"int": -2147483649}})", "int -2147483649 is out of 32-bit range"},
    {"IntFarOverflow", R"({"Coin": {"int": 18446744073709551615}})", "out of 32-bit range"},
    {"FloatOverflow", R"({"Vol": {"float": 3.5e38}})", "float 3.5e+38 is out of 32-bit float range"},
    {"FloatNull", R"({"Vol": {"float": null}})", "\"float\" needs a number, got null"},
    {"StringHoldsNumber", R"({"Name": {"string": 5}})", "\"string\" needs a string, got 5"},
    {"RepeatedKey", R"({"Coin": {"int": 1}, "Coin": {"int": 2}})", "key 'Coin' appears more than once"},
    {"OneBadEntryAmongGood", R"({"Coin": {"int": 5}, "DM": {"int": 9}, "Language": {"int": true}})",
     "entry 'Language'"},
    {"MultiLineGarbage", "line one\nline two\r\n", "not valid JSON"},
    {"LongUnterminatedString", "{\"" + std::string(100000, 'k'), "not valid JSON"},
    // Nesting far beyond what the format uses is refused before it costs stack or memory.
    {"DeeplyNestedEntry", "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
     "nested more than 32 levels deep"},
    {"DeeplyNestedArrays", std::string(100000, '['), "nested more than 32 levels deep"},
    {"DeepButUnterminated", "{\"a\": {\"int\": " + std::string(100000, '['), "nested more than"},
    {"ValueIsAnObject", R"({"Coin": {"int": {"x": 1}}})", "\"int\" needs a whole number, got an object"},
};

class PrefStoreDamage : public test::StoreDirTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PrefStoreDamage, FileIsMovedAsideReportedOnceAndReplacedByAFreshOne) {
  const DamagedCase& c = GetParam();
  WriteBytes(PrefsFile(), c.contents);
  const fs::path copy = Path("prefs.json.damaged-1");

  PrefStore store(PrefsFile());
  // A fatal check, because the next line dereferences the optional.
  ASSERT_TRUE(store.LoadProblem().has_value());
  const std::string& message = *store.LoadProblem();
  EXPECT_THAT(message, HasSubstr(c.problem));
  EXPECT_THAT(message, HasSubstr("'" + PrefsFile().string() + "'"));
  EXPECT_THAT(message, HasSubstr("moved it to '" + copy.string() + "'"));
  // MultiLineGarbage contains both kinds of line end, so quoting the contents unescaped would
  // split the message here.
  EXPECT_EQ(message.find_first_of("\n\r"), std::string::npos) << message;
  EXPECT_LT(message.size(), 600u) << "a message quotes the file, not all of it";
  // One bad entry discards the whole file: OneBadEntryAmongGood has valid Coin and DM entries, and
  // they are dropped too.
  EXPECT_EQ(store.ToJson(), nlohmann::json::object());
  EXPECT_FALSE(store.HasKey("Coin"));
  // The copy stands alone, which shows that the file was renamed and that loading did not create a
  // new one.
  EXPECT_EQ(ListDir(dir_), std::set<std::string>{"prefs.json.damaged-1"});
  EXPECT_EQ(ReadBytes(copy), c.contents) << "the damaged file is kept byte for byte";

  store.SetInt("Coin", 3);
  ASSERT_TRUE(store.Save()) << store.LastError();
  EXPECT_EQ(ReadBytes(copy), c.contents);
  const PrefStore reloaded(PrefsFile());
  EXPECT_FALSE(reloaded.LoadProblem().has_value()) << "the problem is reported by one load only";
  EXPECT_EQ(reloaded.GetInt("Coin"), 3);
  EXPECT_EQ(ListDir(dir_), (std::set<std::string>{"prefs.json", "prefs.json.damaged-1"}));
}

// Nothing is set before Save, so a store that skipped writing because no value had changed would
// leave no file at all. After moving a damaged file away, the store has to count as unsaved.
TEST_P(PrefStoreDamage, EvenAnUntouchedStoreWritesAFreshFileOnSave) {
  WriteBytes(PrefsFile(), GetParam().contents);
  PrefStore store(PrefsFile());
  ASSERT_TRUE(store.Save()) << store.LastError();
  EXPECT_EQ(ReadBytes(PrefsFile()), "{}\n");
}

INSTANTIATE_TEST_SUITE_P(Contents, PrefStoreDamage, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

class PrefStoreDamageHistory : public test::StoreDirTest {};

// With numbers 1 and 3 taken, the first damaged file gets the gap at 2. The next one finds 1 to 3
// in use and gets 4, so counting the copies or adding one to the highest number would not give
// both results.
TEST_F(PrefStoreDamageHistory, EarlierDamagedCopiesAreNeverOverwritten) {
  WriteBytes(Path("prefs.json.damaged-1"), "first");
  WriteBytes(Path("prefs.json.damaged-3"), "third");
  WriteBytes(PrefsFile(), "second");
  {
    const PrefStore store(PrefsFile());
    ASSERT_TRUE(store.LoadProblem().has_value());
    // The closing quote ends the match at the number, so a name such as damaged-20 would not pass.
    EXPECT_THAT(*store.LoadProblem(), HasSubstr("prefs.json.damaged-2'"));
  }
  WriteBytes(PrefsFile(), "fourth");
  const PrefStore store(PrefsFile());
  EXPECT_THAT(*store.LoadProblem(), HasSubstr("prefs.json.damaged-4'"));
  EXPECT_EQ(ReadBytes(Path("prefs.json.damaged-1")), "first");
  EXPECT_EQ(ReadBytes(Path("prefs.json.damaged-2")), "second");
  EXPECT_EQ(ReadBytes(Path("prefs.json.damaged-3")), "third");
  EXPECT_EQ(ReadBytes(Path("prefs.json.damaged-4")), "fourth");
}

TEST_F(PrefStoreDamageHistory, ADirectoryAtThePathIsLeftAloneAndNeverSavedOver) {
  // The nested directory gives the test something to find afterwards, proving that the tree was
  // neither emptied nor moved.
  fs::create_directories(PrefsFile() / "inside");
  PrefStore store(PrefsFile());
  ASSERT_TRUE(store.LoadProblem().has_value());
  EXPECT_THAT(*store.LoadProblem(), HasSubstr("not a regular file"));
  store.SetInt("Coin", 1);
  EXPECT_FALSE(store.Save());
  EXPECT_THAT(store.LastError(), HasSubstr("'" + PrefsFile().string() + "'"));
  EXPECT_EQ(store.GetInt("Coin"), 1);
  EXPECT_TRUE(fs::is_directory(PrefsFile() / "inside"));
  // Neither a damaged copy nor a temporary file from the failed save may remain beside the
  // directory.
  EXPECT_EQ(ListDir(dir_), std::set<std::string>{"prefs.json"});
}

}  // namespace
}  // namespace nr
