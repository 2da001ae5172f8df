/*
 * Feeds malformed map text to TmxMap::Parse and checks that each failure arrives as a ContentError
 * with a one-line message naming the file and the problem. MapWith, Layer and Objects wrap a small
 * broken fragment in an otherwise valid 2x2 map, and a table of BadInput rows runs through one
 * parameterised test. Separate tests pin the reported line, the blame for an external tileset and
 * the message for a missing map. The last two cut or damage basic.tmx byte by byte and accept
 * either a load or a ContentError.
 */
#include "platform/core/ContentError.h"
#include "platform/tiled/TmxMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

namespace nr {
namespace {

// Must stay above kInlinePath, which is built from it: globals in one source file are initialised
// from top to bottom.
const std::filesystem::path kErrorDataDir = std::filesystem::path(NR_TEST_DATA_DIR) / "tiled";
// Maps parsed from text pretend to live beside the fixtures, so relative tileset paths work.
const std::filesystem::path kInlinePath = kErrorDataDir / "inline.tmx";

// A file that cannot be opened gives an empty string, not an error, so a caller that depends on
// the content has to check for that itself.
std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk, so the lengths and offsets used by the
    // truncation and damage tests match the file.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Two by two tiles means a layer needs 4 cells, or 16 bytes when the gids are stored as 4-byte
// numbers. The expected counts in the table come from this.
constexpr const char* kHeader =
    R"(orientation="orthogonal" width="2" height="2" tilewidth="16" tileheight="16")";
// Owns gids 1 to 4. Gid 5 is therefore the first unknown one, and a row that adds a second tileset
// starts it at 5 to avoid an overlap. Changing the tile count changes what many rows test.
constexpr const char* kTileset =
    R"(<tileset firstgid="1" name="t" tilewidth="16" tileheight="16" tilecount="4" columns="2"/>)";

// A 2x2 map with a four-tile tileset around `body`.
std::string MapWith(const std::string& body, const std::string& header = kHeader) {
    return "<map " + header + ">\n" + kTileset + "\n" + body + "\n</map>\n";
}

// The data goes in unescaped, so it can be CSV, Base64 or <chunk> elements. The layer name L is
// what the expected messages quote.
std::string Layer(const std::string& data, const std::string& attributes = R"(encoding="csv")") {
    return R"(<layer name="L" width="2" height="2"><data )" + attributes + ">" + data + "</data></layer>";
}

std::string Objects(const std::string& objects) {
    return R"(<objectgroup name="O">)" + objects + "</objectgroup>";
}

struct BadInput {
    const char* name;
    // A function rather than a string, so that a row reading a fixture does so when its test runs
    // and not while the table is being built.
    std::function<std::string()> text;
    const char* problem; // expected part of the message
};

// GoogleTest finds this by argument-dependent lookup, so it has to live in the namespace of
// BadInput. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadInput& input, std::ostream* os) { *os << input.name; }

class TmxErrorTest : public ::testing::TestWithParam<BadInput> {};

// FAIL returns from the test body, so a map that loads is reported at once. An exception of
// another type is not caught here and GoogleTest reports it as a failure. Only a fragment of the
// problem is compared, which leaves the wording around it free to change.
TEST_P(TmxErrorTest, ThrowsOneLineContentErrorNamingTheFile) {
    const BadInput& input = GetParam();
    try {
        TmxMap::Parse(input.text(), kInlinePath);
        FAIL() << "loaded without error";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find(kInlinePath.string() + ": "), std::string::npos) << message;
        EXPECT_NE(message.find(input.problem), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

// Each row should break one thing only, or another check may fire first and hide the one meant.
// OverlappingTilesets, for example, adds gids 3 to 6 to the existing 1 to 4, so 3 and 4 clash.
// Base64Short has 16 characters, which decode to 12 bytes, or three gids where four are needed.
// The row names become test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Malformed, TmxErrorTest,
    ::testing::Values(
        BadInput{"Truncated", [] { const std::string t = ReadFile(kErrorDataDir / "basic.tmx"); return t.substr(0, t.size() / 2); },
                 "truncated"},
        BadInput{"EmptyFile", [] { return std::string(" \n"); }, "file is empty"},
        BadInput{"NotXml", [] { return std::string("map: 8x5"); }, "invalid XML"},
        BadInput{"WrongRoot", [] { return std::string(R"(<tileset name="x"/>)"); }, "root element is <tileset>, expected <map>"},
        BadInput{"MissingAttribute", [] { return MapWith("", R"(orientation="orthogonal" width="2" tilewidth="16" tileheight="16")"); },
                 "missing attribute 'height'"},
        BadInput{"BadNumber", [] { return MapWith("", R"(orientation="orthogonal" width="2x" height="2" tilewidth="16" tileheight="16")"); },
                 "attribute 'width' must be an integer, got '2x'"},
        BadInput{"NumberOutOfRange", [] { return MapWith("", R"(orientation="orthogonal" width="0" height="2" tilewidth="16" tileheight="16")"); },
                 "attribute 'width' must be in 1.."},
        BadInput{"Isometric", [] { return MapWith("", R"(orientation="isometric" width="2" height="2" tilewidth="16" tileheight="16")"); },
                 "unsupported orientation 'isometric'"},
        BadInput{"InfiniteWithoutChunks", [] { return MapWith(Layer("1,1,1,1"), std::string(kHeader) + R"( infinite="1")"); },
                 "an infinite map's tile data must be <chunk> elements"},
        BadInput{"ChunkTooFewCells", [] {
                     // The chunk's own size sets the count: 2 x 2 asks for 4 cells and the list
                     // holds 3. The negative x must appear unchanged in the message.
                     return MapWith(Layer(R"(<chunk x="-16" y="0" width="2" height="2">1,1,1</chunk>)"),
                                    std::string(kHeader) + R"( infinite="1")");
                 },
                 "<layer 'L'> chunk at -16, 0: tile data has 3 cells, expected 4"},
        BadInput{"ChunkUnknownGid", [] {
                     // Cells run row by row from zero, so the fourth value sits at column 1, row
                     // 1. Its gid 9 lies beyond the last known gid, 4.
                     return MapWith(Layer(R"(<chunk x="0" y="0" width="2" height="2">1,1,1,9</chunk>)"),
                                    std::string(kHeader) + R"( infinite="1")");
                 },
                 "chunk at 0, 0 at column 1, row 1: gid 9 does not belong to any tileset"},
        BadInput{"ChunksTooFarApart", [] {
                     // Two single tiles, yet the area around them runs from column -65536 to
                     // 65535, which is 131072 columns. The limit has to look at the span, because
                     // the amount of data is tiny.
                     return MapWith(Layer(R"(<chunk x="-65536" y="0" width="1" height="1">1</chunk><chunk x="65535" y="0" width="1" height="1">1</chunk>)"),
                                    std::string(kHeader) + R"( infinite="1")");
                 },
                 "span more than 65536 tiles"},
        BadInput{"CsvTooFewCells", [] { return MapWith(Layer("1,2,3")); }, "tile data has 3 cells, expected 4"},
        BadInput{"CsvTooManyCells", [] { return MapWith(Layer("1,2,3,4,1")); }, "tile data has more than 4 cells"},
        BadInput{"CsvGarbage", [] { return MapWith(Layer("1,2,x,4")); }, "invalid character 'x' in CSV"},
        BadInput{"CsvEmptyCell", [] { return MapWith(Layer("1,,3,4")); }, "empty cell"},
        BadInput{"CsvGidOverflow", [] { return MapWith(Layer("1,2,3,99999999999")); }, "out of range"},
        BadInput{"UnknownGidInLayer", [] { return MapWith(Layer("1,2,3,5")); }, "at column 1, row 1: gid 5 does not belong to any tileset"},
        BadInput{"UnknownGidOnObject", [] { return MapWith(Objects(R"(<object id="1" gid="7" x="0" y="0"/>)")); },
                 "gid 7 does not belong to any tileset"},
        BadInput{"DamagedZlib", [] { return MapWith(Layer("eJxjZGBgYETCAAA4AAA=", R"(encoding="base64" compression="zlib")")); },
                 "<layer 'L'>: zlib tile data damaged"},
        BadInput{"GzipNamedZlib", [] { return MapWith(Layer("H4sIAAAAAAACA2NkYGBgRMIAUPFgrRAAAAA=", R"(encoding="base64" compression="zlib")")); },
                 "zlib tile data damaged"},
        BadInput{"DamagedZstd", [] { return MapWith(Layer("KLUv/SAQRQAAAAAAAA==", R"(encoding="base64" compression="zstd")")); },
                 "zstd tile data damaged"},
        BadInput{"ZlibTooLong", [] { return MapWith(Layer("eJxjZGBgYMSDAQCwAAk=", R"(encoding="base64" compression="zlib")")); },
                 "unpacks to more than the expected 16 bytes"},
        BadInput{"CompressedCsv", [] { return MapWith(Layer("1,1,1,1", R"(encoding="csv" compression="zlib")")); },
                 "compressed tile data must be Base64-encoded"},
        BadInput{"UnknownCompression", [] { return MapWith(Layer("AAAA", R"(encoding="base64" compression="lzma")")); },
                 "unknown tile data compression 'lzma'"},
        BadInput{"UnknownEncoding", [] { return MapWith(Layer("00", R"(encoding="hex")")); }, "unsupported tile data encoding 'hex'"},
        BadInput{"Base64Short", [] { return MapWith(Layer("AQAAAAIAAAADAAAA", R"(encoding="base64")")); },
                 "Base64 tile data has 12 bytes, expected 16"},
        BadInput{"Chunked", [] { return MapWith(Layer(R"(<chunk x="0" y="0" width="2" height="2">1,1,1,1</chunk>)")); }, "<chunk> tile data in a map that is not infinite"},
        BadInput{"MissingData", [] { return MapWith(R"(<layer name="L" width="2" height="2"/>)"); }, "<layer 'L'>: missing <data>"},
        BadInput{"HugeLayer", [] { return MapWith(R"(<layer name="L" width="65536" height="65536"><data encoding="csv">1</data></layer>)"); },
                 "larger than the supported"},
        BadInput{"MissingTsx", [] { return MapWith(R"(<tileset firstgid="5" source="tilesets/missing.tsx"/>)"); },
                 "external tileset 'tilesets/missing.tsx' not found"},
        BadInput{"OverlappingTilesets", [] { return MapWith(R"(<tileset firstgid="3" name="u" tilewidth="16" tileheight="16" tilecount="4"/>)"); },
                 "overlapping gids"},
        BadInput{"BadPropertyValue", [] { return MapWith(R"(<properties><property name="n" type="int" value="three"/></properties>)"); },
                 "<property 'n'>: int value must be a 32-bit integer, got 'three'"},
        BadInput{"UnknownPropertyType", [] { return MapWith(R"(<properties><property name="n" type="vector" value="1"/></properties>)"); },
                 "unknown property type 'vector'"},
        BadInput{"DuplicateObjectId", [] { return MapWith(Objects(R"(<object id="3"/><object id="3"/>)")); }, "object id 3 is used more than once"},
        BadInput{"BadPolygonPoint", [] { return MapWith(Objects(R"(<object id="1"><polygon points="0,0 4;4 8,0"/></object>)")); },
                 "bad point '4;4'"},
        BadInput{"MissingTemplate", [] { return MapWith(Objects(R"(<object id="1" template="crate.tx"/>)")); },
                 "object template 'crate.tx' not found"},
        BadInput{"TemplateTilesetNotInMap", [] { return MapWith(Objects(R"(<object id="1" template="templates/block.tx"/>)")); },
                 "the template's tileset"},
        BadInput{"BadTintColor", [] { return MapWith(Layer("1,1,1,1", R"(encoding="csv")") + R"(<imagelayer name="I" tintcolor="#zz"/>)"); },
                 "<imagelayer 'I'>: bad tintcolor '#zz'"},
        BadInput{"TileSubRectangle", [] {
                     // The tile shows only the right half of its 16-pixel image, x 8 to 16. Gid 5
                     // follows directly on the first tileset, so no overlap is reported instead.
                     return MapWith(R"(<tileset firstgid="5" name="c" tilewidth="16" tileheight="16" tilecount="1" columns="0">)"
                                    R"(<tile id="0" x="8" y="0" width="8" height="16"><image source="a.png" width="16" height="16"/></tile></tileset>)");
                 },
                 "tile 0 shows part of its image"},
        BadInput{"GridRenderSize", [] {
                     return MapWith(R"(<tileset firstgid="5" name="g" tilewidth="16" tileheight="16" tilecount="1" tilerendersize="grid"/>)");
                 },
                 "set 'Tile Render Size' to 'Tile Size'"},
        BadInput{"AnimationOutsideTileset", [] {
                     // Two tiles mean local ids 0 and 1, so a frame showing tile 7 points outside
                     // the tileset.
                     return MapWith(R"(<tileset firstgid="5" name="a" tilewidth="16" tileheight="16" tilecount="2" columns="2">)"
                                    R"(<tile id="0"><animation><frame tileid="7" duration="100"/></animation></tile></tileset>)");
                 },
                 "the animation of tile 0 shows tile 7"}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST(TmxErrorReportTest, NamesTheLineOfTheProblem) {
    // The line break sits inside the CSV text. Reporting the line where the <data> element starts
    // would give 3 and fail the test.
    const std::string text = MapWith(Layer("1,2,\n3,x"));
    try {
        TmxMap::Parse(text, kInlinePath);
        FAIL() << "loaded without error";
    } catch (const ContentError& error) {
        // Line 1 <map>, line 2 the tileset, the layer's CSV starts on line 3; the 'x' is on line 4.
        EXPECT_NE(std::string(error.what()).find(": line 4: "), std::string::npos) << error.what();
    }
}

TEST(TmxErrorReportTest, ErrorsInsideAnExternalTilesetNameTheTsxFile) {
    try {
        TmxMap::Parse(MapWith(R"(<tileset firstgid="5" source="tilesets/broken.tsx"/>)"), kInlinePath);
        FAIL() << "loaded without error";
    } catch (const ContentError& error) {
        // The relative source is resolved against the folder of kInlinePath. The error must carry
        // the tileset's path, not that of the map which refers to it.
        EXPECT_EQ(error.file(), (kErrorDataDir / "tilesets/broken.tsx").lexically_normal().string());
        EXPECT_NE(error.problem().find("missing attribute 'tilewidth'"), std::string::npos) << error.what();
    }
}

TEST(TmxErrorReportTest, MissingMapFile) {
    const std::filesystem::path path = kErrorDataDir / "no-such-map.tmx";
    try {
        TmxMap::Load(path);
        FAIL() << "loaded without error";
    } catch (const ContentError& error) {
        // Compares the whole message: with no content read there is no line number between the
        // path and the problem.
        EXPECT_STREQ(error.what(), (path.string() + ": file not found").c_str());
    }
}

// The loader reads outside data: whatever the bytes, it either succeeds or throws ContentError.
void ExpectLoadsOrContentError(const std::string& text, const std::string& label) {
    // The loaded map is dropped, since success is as good as a ContentError here. ADD_FAILURE does
    // not stop the test, so one run lists all the bad inputs, and the label tells which input a
    // failure belongs to.
    try {
        TmxMap::Parse(text, kInlinePath);
    } catch (const ContentError& error) {
        if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
            ADD_FAILURE() << label << ": message spans lines: " << error.what();
        }
    } catch (const std::exception& error) {
        ADD_FAILURE() << label << ": unexpected exception: " << error.what();
    }
}

TEST(TmxRobustnessTest, EveryPrefixOfAValidMapLoadsOrFailsCleanly) {
    const std::string text = ReadFile(kErrorDataDir / "basic.tmx");
    // An unreadable fixture would give an empty string and a loop that never runs, which would
    // pass without testing anything.
    ASSERT_FALSE(text.empty());
    // Starts with the empty text and stops one byte short of the whole file.
    for (std::size_t length = 0; length < text.size(); ++length) {
        ExpectLoadsOrContentError(text.substr(0, length), "prefix " + std::to_string(length));
    }
}

TEST(TmxRobustnessTest, SingleByteDamageLoadsOrFailsCleanly) {
    const std::string original = ReadFile(kErrorDataDir / "basic.tmx");
    for (std::size_t i = 0; i < original.size(); ++i) {
        // These characters hit different parts of the reader: an embedded NUL, the end of an
        // attribute value, a changed sign or number, and the start of a tag.
        for (char replacement : {'\0', '"', '-', '9', '<'}) {
            // A fresh copy for each replacement keeps the damage to one byte. Where the byte
            // already has that value the text stays valid and simply loads.
            std::string text = original;
            text[i] = replacement;
            ExpectLoadsOrContentError(text, "byte " + std::to_string(i));
        }
    }
}

} // namespace
} // namespace nr
