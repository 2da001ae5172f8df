// The request parser and the configuration checks, without a network.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "BoardConfig.h"
#include "BoardRequest.h"

namespace nr::board {
namespace {

using Kind = BoardRequest::Kind;

// Accepted requests of both kinds, with ASSERT on the kind first because the other fields only
// mean something once the kind is right.
TEST(BoardRequest, ParsesBothOperationsAndDecodesEachField) {
  // Each %20 becomes a space, and %C3%A4 becomes the two UTF-8 bytes of a single letter.
  BoardRequest add = ParseBoardRequest("/priv/add-pipe/UserIdTruc1%2012345/3/70000/Oruku%20%C3%A4");
  ASSERT_EQ(add.kind, Kind::Add);
  EXPECT_EQ(add.code, "priv");
  EXPECT_EQ(add.name, "UserIdTruc1 12345");
  EXPECT_EQ(add.score, 3);
  EXPECT_EQ(add.seconds, 70000);
  EXPECT_EQ(add.text, "Oruku \xC3\xA4");

  // The final slash makes an empty text segment, which is allowed. Without that slash the segment
  // is missing and the request is refused, as the table in the next test shows.
  BoardRequest empty = ParseBoardRequest("/priv/add-pipe/n/0/0/");
  ASSERT_EQ(empty.kind, Kind::Add);
  EXPECT_EQ(empty.text, "");

  // The query string is dropped before the count is read; otherwise "100?cache=1" would fail as a
  // number.
  BoardRequest read = ParseBoardRequest("/pub/pipe/0/100?cache=1");
  ASSERT_EQ(read.kind, Kind::Read);
  EXPECT_EQ(read.code, "pub");
  EXPECT_EQ(read.start, 0);
  EXPECT_EQ(read.count, 100);
}

// The expected kind separates two failures: Bad for a known operation with a wrong field or
// segment count, NotFound when the operation, the code or the leading slash is not recognised.
// BoardServiceTest sees the same split as status 400 against 404.
TEST(BoardRequest, RefusesEveryMalformedField) {
  // One string serves both length rows, so name and text are each refused at 101 characters.
  const std::string name101(101, 'a');
  struct Case {
    std::string target;
    Kind kind;
  } cases[] = {
      {"/p/add-pipe/" + name101 + "/1/1/t", Kind::Bad},      // oversized name
      {"/p/add-pipe/n/1/1/" + name101, Kind::Bad},           // oversized text
      {"/p/add-pipe//1/1/t", Kind::Bad},                     // empty name
      {"/p/add-pipe/n/12a/1/t", Kind::Bad},                  // non-numeric score
      {"/p/add-pipe/n/1/-5/t", Kind::Bad},                   // negative seconds
      {"/p/add-pipe/n/1/+5/t", Kind::Bad},
      {"/p/add-pipe/n/1/2147483648/t", Kind::Bad},           // past a 32-bit time
      {"/p/add-pipe/n/1000000000/1/t", Kind::Bad},
      {"/p/add-pipe/n/1/1", Kind::Bad},                      // missing text segment
      {"/p/add-pipe/n/1/1/t/extra", Kind::Bad},
      {"/p/add-pipe/a%7Cb/1/1/t", Kind::Bad},                // "|" would split the answer line
      {"/p/add-pipe/a|b/1/1/t", Kind::Bad},
      {"/p/add-pipe/n/1/1/a%0Ab", Kind::Bad},                // a line break would add a line
      {"/p/add-pipe/n/1/1/a%0Db", Kind::Bad},
      {"/p/add-pipe/a%2Fb/1/1/t", Kind::Bad},                // an escaped "/" stays refused
      {"/p/add-pipe/a%2/1/1/t", Kind::Bad},                  // broken escapes
      {"/p/add-pipe/a%zz/1/1/t", Kind::Bad},
      {"/p/add-pipe/%C3%28/1/1/t", Kind::Bad},               // not UTF-8
      {"/p/add-pipe/%C0%AF/1/1/t", Kind::Bad},               // overlong "/"
      {"/p/pipe/0/0", Kind::Bad},
      {"/p/pipe/0/1001", Kind::Bad},
      {"/p/pipe/x/10", Kind::Bad},
      {"/p/pipe/0", Kind::Bad},
      {"/p/unknown/0/10", Kind::NotFound},
      {"/../pipe/0/10", Kind::NotFound},                     // a code is a plain token
      {"/a%2Fb/pipe/0/10", Kind::NotFound},
      {"/", Kind::NotFound},
      {"", Kind::NotFound},
      {"pipe/0/10", Kind::NotFound},
  };
  for (const Case& c : cases) {
    // The target is printed on failure, since the rows share this one line and could not be told
    // apart otherwise.
    EXPECT_EQ(ParseBoardRequest(c.target).kind, c.kind) << c.target;
  }
}

// A request carries a code but no board name, so a code must lead to exactly one board and one
// right. Hence a code may not repeat within a board or across boards, and "a/b" is refused because
// a slash would split the path.
TEST(BoardConfig, RefusesCodesThatCouldBeConfusedOrInjected) {
  auto dir = std::filesystem::temp_directory_path() / "nr-board-config-test";
  std::filesystem::create_directories(dir);
  struct Case {
    const char* json;
    // A fragment of the expected message, so the wording around it can change without breaking the
    // test.
    const char* error;
  } cases[] = {
      {R"({"boards": {}})", "names no board"},
      {R"({"boards": {"Truc1": {"private": "a", "public": "a"}}})", "repeats a code"},
      {R"({"boards": {"Truc1": {"private": "a", "public": "b"}, "Truc2": {"private": "a", "public": "c"}}})", "repeats a code"},
      {R"({"boards": {"Truc1": {"private": "a/b", "public": "c"}}})", "needs a \"private\""},
      {R"({"boards": {"Truc1": {"private": "a"}}})", "\"boards\" must map"},
      {R"({"port": 70000, "boards": {"Truc1": {"private": "a", "public": "b"}}})", "\"port\""},
      {R"([1, 2])", "not a JSON object"},
  };
  for (const Case& c : cases) {
    // The temporary stream closes at the end of this statement, so the JSON is on disk before it
    // is loaded. Each case overwrites the file of the one before.
    std::ofstream(dir / "board.json") << c.json;
    try {
      LoadBoardConfig((dir / "board.json").string());
      // Reached only when loading did not throw; without it an accepted bad file would pass
      // unnoticed.
      ADD_FAILURE() << "accepted " << c.json;
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
    }
  }
  // Port is left out here, which shows that it is optional.
  std::ofstream(dir / "board.json") << R"({"database": "b.sqlite", "boards": {"Truc1": {"private": "a", "public": "b"}}})";
  BoardConfig ok = LoadBoardConfig((dir / "board.json").string());
  EXPECT_EQ(ok.database, (dir / "b.sqlite").string());  // relative to the configuration's folder
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace nr::board
