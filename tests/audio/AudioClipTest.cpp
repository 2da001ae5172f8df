// Clips by name: the format and length come from the file's headers; a missing clip is null and a
// damaged one a one-line ContentError naming the file.
#include <cmath>

#include "AudioTestKit.h"
#include "platform/core/ContentError.h"

namespace nr::test {
namespace {

// Writes small WAV and Ogg files built in memory, then asks the resource cache for clips by name
// and checks what was read from the headers. There are three outcomes: a clip, null for a name
// that finds nothing or is refused, and a ContentError for a file that is found but damaged. Clips
// made in code and the shipped sounds are checked at the end, the latter through
// AudioClip::LoadNamed on the real content folder.
class AudioClipTest : public AudioTest {
 protected:
  AudioClip* Get(const std::string& name) { return rt.resources().Get<AudioClip>(name); }
};

// The expected seconds are frames divided by rate, whatever the channel count or sample width:
// 11025 / 22050 = 0.5, and the stereo case is 66150 / 44100 = 1.5. No frames at all is still a
// valid clip, of length 0.
struct WavCase {
  const char* label;
  WavFormat format;
  double seconds;
};

TEST_F(AudioClipTest, LengthAndFormatComeFromTheWavHeader) {
  const WavCase cases[] = {
      {"mono16", {22050, 1, 16, 1, 11025, false}, 0.5},
      {"stereo24", {44100, 2, 24, 1, 44100 * 3 / 2, false}, 1.5},
      {"mono8", {8000, 1, 8, 1, 2000, false}, 0.25},
      {"float32", {48000, 2, 32, 3, 12000, false}, 0.25},
      {"extensible", {44100, 1, 16, 0xFFFE, 4410, false}, 0.1},
      {"paddedChunkFirst", {22050, 1, 16, 1, 2205, true}, 0.1},
      {"empty", {22050, 1, 16, 1, 0, false}, 0.0},
  };
  for (const WavCase& c : cases) {
    SCOPED_TRACE(c.label);
    Write(std::string("fmt/") + c.label + ".wav", MakeWav(c.format));
    AudioClip* clip = Get(std::string("fmt/") + c.label);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, std::string("fmt/") + c.label);
    EXPECT_NEAR(clip->lengthSeconds(), c.seconds, 1e-9);
    EXPECT_EQ(clip->frequency(), static_cast<int>(c.format.rate));
    EXPECT_EQ(clip->channels(), c.format.channels);
    // samples() counts frames, so a stereo clip doesn't report twice as many.
    EXPECT_EQ(clip->samples(), c.format.frames);
  }
}

TEST_F(AudioClipTest, OggVorbisLengthIsTheLastPageGranule) {
  // The last argument is the final granule position, counted in sample frames: 132300 / 44100 = 3
  // seconds.
  Write("music/tune.ogg", MakeOgg(44100, 2, 44100 * 3));
  AudioClip* clip = Get("music/tune");
  ASSERT_NE(clip, nullptr);
  EXPECT_DOUBLE_EQ(clip->lengthSeconds(), 3.0);
  EXPECT_EQ(clip->channels(), 2);
}

TEST_F(AudioClipTest, WavIsPreferredOverOggOfTheSameName) {
  Write("both.ogg", MakeOgg(44100, 1, 44100 * 9));
  Write("both.wav", MakeWav({}));
  ASSERT_NE(Get("both"), nullptr);
  // The Ogg file lasts 9 seconds and the WAV half a second, so the length tells which one was
  // loaded.
  EXPECT_NEAR(Get("both")->lengthSeconds(), 0.5, 1e-9);
}

TEST_F(AudioClipTest, MissingOrEscapingNamesGiveNull) {
  Write("hero/jump.wav", MakeWav({}));
  // This file really exists next to the sounds folder, so a null for "../outside" means the name
  // was refused and not merely missing.
  std::ofstream(dir / "outside.wav", std::ios::binary) << "RIFF";
  // "hero" is a folder, and "hero/../hero/jump" would lead to the existing file if the path were
  // resolved; both must still give null.
  for (const char* name : {"hero/nope", "", "hero", "../outside", "/etc/passwd", "hero/../hero/jump", "hero\\jump"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(Get(name), nullptr);
  }
  EXPECT_NE(Get("hero/jump"), nullptr);
}

// The clip name is the file path without its extension, and problem is a fragment the error
// message must contain.
struct BrokenCase {
  const char* label;
  std::string file;  // under sounds/
  Bytes bytes;
  const char* problem;
};

// keep must not exceed the size, or resize would pad with zero bytes instead of cutting.
Bytes Truncated(Bytes b, size_t keep) {
  b.resize(keep);
  return b;
}
// Overwrites bytes in place without growing the buffer, so the patch has to fit between at and the
// end.
Bytes Patched(Bytes b, size_t at, std::initializer_list<uint8_t> with) {
  std::copy(with.begin(), with.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
  return b;
}
// Starts at 12, past the RIFF header, and spoils only the first match. The chunk's size field
// stays intact, so a reader can still step over it to the next chunk.
Bytes NoChunk(const char* tag) {
  Bytes b = MakeWav({});
  // Rename the chunk so that it is skipped as unknown.
  for (size_t i = 12; i + 4 <= b.size(); ++i)
    if (std::equal(tag, tag + 4, b.begin() + static_cast<std::ptrdiff_t>(i))) {
      b[i] = 'x';
      break;
    }
  return b;
}

TEST_F(AudioClipTest, DamagedFilesAreOneLineErrorsNamingTheFile) {
  const Bytes good = MakeWav({});  // fmt at 12 (tag 20, channels 22, block 32, bits 34), data size at 40
  // Patched numbers are little-endian pairs, so {12, 0} at offset 34 reads as 12 bits. Keeping 20
  // bytes leaves the fmt chunk's tag and size but none of its body.
  const BrokenCase cases[] = {
      {"empty", "b/empty.wav", {}, "empty"},
      {"notRiff", "b/text.wav", Bytes{'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!'}, "not a WAV file"},
      {"headerOnly", "b/cut.wav", Truncated(good, 20), "fmt"},
      {"noFmt", "b/nofmt.wav", NoChunk("fmt "), "no fmt chunk"},
      {"noData", "b/nodata.wav", NoChunk("data"), "no data chunk"},
      {"adpcm", "b/adpcm.wav", Patched(good, 20, {2, 0}), "unsupported WAV encoding"},
      {"noChannels", "b/zero.wav", Patched(good, 22, {0, 0}), "channel count 0"},
      {"bits12", "b/bits.wav", Patched(good, 34, {12, 0}), "12 bits"},
      {"badBlock", "b/block.wav", Patched(good, 32, {3, 0}), "block size"},
      {"truncatedData", "b/short.wav", Truncated(good, good.size() - 100), "past the end"},
      {"oggNotVorbis", "b/opus.ogg", OggPage(1, 0, 0, Bytes{'O', 'p', 'u', 's', 'H', 'e', 'a', 'd', 1, 1, 0, 0, 0x80, 0xBB, 0, 0, 0, 0, 0}), "not an Ogg Vorbis"},
      {"oggNoEnd", "b/cutpages.ogg", Truncated(MakeOgg(44100, 1, 1000), 60), "no final Ogg page"},
      {"oggGarbage", "b/junk.ogg", Bytes(64, 7), "not an Ogg file"},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.label);
    const std::string path = Write(c.file, c.bytes).string();
    // Both extensions are four characters long with the dot, so "b/empty.wav" becomes "b/empty".
    const std::string name = c.file.substr(0, c.file.size() - 4);
    try {
      Get(name);
      ADD_FAILURE() << "no error";
    } catch (const ContentError& e) {
      const std::string what = e.what();
      // The message has to open with the full path on disk, not the clip name that was asked for.
      EXPECT_EQ(what.rfind(path + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.problem), std::string::npos) << what;
      EXPECT_EQ(what.find('\n'), std::string::npos);
    }
  }
}

TEST_F(AudioClipTest, ClipMadeInCodeHasItsLengthAndNoFile) {
  const AudioClip* c = Clip("beep", 0.75);
  EXPECT_NEAR(c->lengthSeconds(), 0.75, 1e-4);
  EXPECT_TRUE(c->file().empty());
  // NaN and negative lengths become 0, so neither can get into later time sums.
  EXPECT_EQ(AudioClip::WithLength("bad", std::nan(""))->lengthSeconds(), 0.0);
  EXPECT_EQ(AudioClip::WithLength("neg", -2)->lengthSeconds(), 0.0);
}

// The synthesiser's output: every shipped sound must load and have a length.
TEST(ShippedSounds, EveryFileLoadsWithALength) {
  const std::filesystem::path sounds = std::filesystem::path(NR_CONTENT_DIR) / "sounds";
  if (!std::filesystem::exists(sounds)) GTEST_SKIP() << "no content/sounds folder";
  int files = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(sounds)) {
    const std::string ext = e.path().extension().string();
    if (!e.is_regular_file() || (ext != ".wav" && ext != ".ogg")) continue;
    ++files;
    SCOPED_TRACE(e.path().string());
    // Turns a path back into a clip name: hero/jump.wav under the folder becomes "hero/jump", with
    // forward slashes on every platform.
    std::string name = std::filesystem::relative(e.path(), sounds).replace_extension().generic_string();
    std::unique_ptr<AudioClip> clip = AudioClip::LoadNamed(sounds, name);
    ASSERT_NE(clip, nullptr);
    EXPECT_GT(clip->lengthSeconds(), 0.01);
    EXPECT_EQ(clip->channels(), 1);
  }
  // Without this, a folder that exists but holds no sounds would pass with nothing checked.
  EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace nr::test
