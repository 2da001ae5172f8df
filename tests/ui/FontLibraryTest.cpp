// The font manifest: names map to files in the fonts folder, and every problem with the manifest
// or a font file is one clear error naming the file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/ContentError.h"
#include "platform/ui/FontLibrary.h"

namespace nr::test {
namespace {

// Gives each test a fonts folder of its own, holding one real font and one file that only has a
// font's extension. A test writes the manifest first and then builds a library on the folder, so
// the library meets exactly the files the test describes.
class FontLibraryTest : public ::testing::Test {
 protected:
  FontLibraryTest() {
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // The process id and test name keep runs side by side out of each other's folder; anything
    // left there under the same name is removed first.
    dir = std::filesystem::temp_directory_path() / ("nr_fonts_" + std::to_string(getpid()) + "_" + test);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::filesystem::path(NR_CONTENT_DIR) / "fonts" / "DejaVuSans.ttf", dir / "Sans.ttf");
    std::ofstream(dir / "broken.ttf") << "not a font at all";
  }
  ~FontLibraryTest() override { std::filesystem::remove_all(dir); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a
  // library reads it.
  void Manifest(const std::string& text) { std::ofstream(dir / "fonts.json", std::ios::trunc) << text; }

  std::filesystem::path dir;
};

TEST_F(FontLibraryTest, NamesLoadTheirFilesAndUnknownNamesNothing) {
  Manifest(R"({"Default": "Sans.ttf", "Neu": "Sans.ttf"})");
  FontLibrary lib(dir);
  auto font = lib.Load("Neu");
  ASSERT_NE(font, nullptr);
  EXPECT_NE(font->AtSize(24), nullptr);
  EXPECT_NE(font->AtSize(100000), nullptr) << "sizes are clamped";
  EXPECT_EQ(lib.Load("Kashima"), nullptr);
  EXPECT_EQ(FontLibrary(dir / "nowhere").Load("Default"), nullptr) << "no manifest: no fonts";
}

TEST_F(FontLibraryTest, ProblemsNameTheFileAtFault) {
  struct Case {
    const char* manifest;
    const char* name;
    const char* file;  // expected in the message
  };
  // The first four manifests are themselves at fault, the fourth for a path that leaves the
  // folder, so the message names fonts.json. The last two are well formed, and the blame moves to
  // the font file.
  const Case cases[] = {
      {"{\"Default\": ", "Default", "fonts.json"},
      {"[\"Sans.ttf\"]", "Default", "fonts.json"},
      {"{\"Default\": 12}", "Default", "fonts.json"},
      {"{\"Default\": \"../Sans.ttf\"}", "Default", "fonts.json"},
      {"{\"Default\": \"missing.ttf\"}", "Default", "missing.ttf"},
      {"{\"Default\": \"broken.ttf\"}", "Default", "broken.ttf"},
  };
  for (const Case& c : cases) {
    Manifest(c.manifest);
    // A new library for each manifest, so nothing read from the previous one can answer.
    FontLibrary lib(dir);
    try {
      lib.Load(c.name);
      ADD_FAILURE() << "no error for " << c.manifest;
    } catch (const ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
      EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
    }
    // Asks the same library again: a failed load must not turn into a quiet null the second time.
    EXPECT_THROW(lib.Load(c.name), ContentError) << "reported on every request: " << c.manifest;
  }
}

}  // namespace
}  // namespace nr::test
