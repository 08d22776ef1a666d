// Where a clip's samples come from: WAV files, and the generated stand-ins
// for clips that have no file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/clip_sample_bank.h"
#include "engine/audio/placeholder_clip.h"
#include "engine/audio/wav_reader.h"
#include "engine/data/data_assets.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace engine {
namespace {

// ---------------------------------------------------------------------------
// Placeholders

struct Placeholder {
  // It picks the generated sound and also becomes the suffix of the test name, so it may hold only
  // letters, digits and underscores.
  const char* name;
  float seconds;
};

class PlaceholderClipTest : public ::testing::TestWithParam<Placeholder> {};

// One pass over the frames collects the peak, the largest jump between neighbours and the energy.
// The peak bounds loudness, the jump finds clicks, and the energy rules out a clip that is one
// spike followed by silence.
TEST_P(PlaceholderClipTest, IsAudibleNotLoudOfItsLengthAndStartsAndEndsAtZero) {
  const ClipSamples clip = MakePlaceholderClip(GetParam().name, GetParam().seconds);
  // A tune ends between two notes: within a few milliseconds of the length.
  EXPECT_NEAR(clip.seconds(), GetParam().seconds, 0.005);
  float peak = 0.0f;
  float step = 0.0f;
  // A double, because the 95 s tune adds up millions of tiny squares that a float sum would
  // gradually swallow.
  double energy = 0.0;
  for (std::int64_t i = 0; i < clip.frames; ++i) {
    const float s = clip.At(i, 0);
    peak = std::max(peak, std::fabs(s));
    energy += static_cast<double>(s) * s;
    // Across the loop point too: the frame after the last is the first.
    step = std::max(step, std::fabs(clip.At(i + 1, 0) - s));
  }
  EXPECT_GT(peak, 0.08f) << "heard";
  EXPECT_LE(peak, 0.3f) << "quiet enough to sit under the game";
  EXPECT_GT(std::sqrt(energy / static_cast<double>(clip.frames)), 0.005) << "not just a tick";
  // At 48000 frames a second a sine of peak 0.3 changes by less than 0.08 per frame up to about 2
  // kHz, so a larger jump points to a break in the wave.
  EXPECT_LT(step, 0.08f) << "no click anywhere, the loop point included";
  EXPECT_LT(std::fabs(clip.At(0, 0)), 1e-4f);
  EXPECT_LT(std::fabs(clip.At(clip.frames - 1, 0)), 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Clips, PlaceholderClipTest,
                         ::testing::Values(Placeholder{"button", 0.2f}, Placeholder{"punch_1", 0.25f},
                                           Placeholder{"plate", 0.05f}, Placeholder{"wind", 4.0f},
                                           Placeholder{"music_home", 95.0f},
                                           Placeholder{"music_short", 1.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Zero crossings per second: the pitch one hears, roughly.
double Crossings(const ClipSamples& clip) {
  // A plain tone crosses zero twice per period, so 440 Hz gives about 880. An exact zero counts as
  // positive, which keeps a wave that touches zero from being counted twice.
  int n = 0;
  for (std::int64_t i = 1; i < clip.frames; ++i) {
    if ((clip.At(i - 1, 0) < 0.0f) != (clip.At(i, 0) < 0.0f)) ++n;
  }
  return n / clip.seconds();
}

TEST(PlaceholderClip, EachNameHasItsOwnSoundAndTheSameNameAlwaysTheSame) {
  const std::vector<std::string> sounds{"button", "popup", "coin_collect", "jump", "dead"};
  std::vector<double> pitches;
  for (const std::string& name : sounds) {
    const ClipSamples a = MakePlaceholderSound(name, 0.3f);
    // Compared sample for sample, so the generator may not depend on the clock or on a random
    // state that moves on between calls.
    EXPECT_EQ(a.samples, MakePlaceholderSound(name, 0.3f).samples) << name;
    pitches.push_back(Crossings(a));
  }
  for (std::size_t i = 0; i < pitches.size(); ++i) {
    for (std::size_t j = i + 1; j < pitches.size(); ++j) {
      // Ten crossings per second are about 5 Hz for a plain tone. Each pair is compared, so a
      // further name in the list must differ from the others as well.
      EXPECT_GT(std::fabs(pitches[i] - pitches[j]), 10.0) << sounds[i] << " and " << sounds[j];
    }
  }
  EXPECT_NE(MakePlaceholderMusic("music_home", 8.0f).samples,
            MakePlaceholderMusic("music_game", 8.0f).samples);
}

TEST(PlaceholderClip, MusicIsATuneOfSeveralNotesThatKeepsItsStoredPartShort) {
  const ClipSamples music = MakePlaceholderMusic("music_home", 95.0f);
  EXPECT_TRUE(IsMusicClipName("music_home"));
  EXPECT_FALSE(IsMusicClipName("button"));
  // 95 s would be 4,560,000 frames; fewer than 480,000 are stored, and At repeats them for later
  // positions.
  EXPECT_LT(music.storedFrames(), 10 * 48000) << "a few bars, repeated";
  // Silence between notes: the level dips at least every 0.6 s.
  int dips = 0;
  // The first 4 s are cut into windows of 480 frames, 10 ms each. A window that stays below 0.01
  // is a dip, and neighbouring quiet windows count separately. One dip per 0.6 s gives 6 in 4 s.
  for (std::int64_t start = 0; start + 480 < 4 * 48000; start += 480) {
    float peak = 0.0f;
    for (std::int64_t i = start; i < start + 480; ++i) peak = std::max(peak, std::fabs(music.At(i, 0)));
    if (peak < 0.01f) ++dips;
  }
  EXPECT_GE(dips, 6);
}

// ---------------------------------------------------------------------------
// WAV files

void Put16(std::string& s, int v) {
  // Low byte first, as RIFF files store numbers, whatever the byte order of the machine running
  // the test.
  s += static_cast<char>(v & 0xff);
  s += static_cast<char>((v >> 8) & 0xff);
}
void Put32(std::string& s, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

// A WAVE file around data; extra chunks go before the data chunk.
std::string Wav(int format, int channels, int rate, int bits, const std::string& data,
                const std::string& extraChunks = "") {
  // The format chunk holds 16 bytes. With no extra chunks it ends at byte 36 of the file, after 12
  // bytes of RIFF header and 8 of chunk header; the refusal cases below cut the file by these
  // offsets.
  std::string fmt;
  Put16(fmt, format);
  Put16(fmt, channels);
  Put32(fmt, static_cast<std::uint32_t>(rate));
  // Bytes per second, followed by bytes per frame: 16-bit stereo at 48000 gives 192000 and 4.
  Put32(fmt, static_cast<std::uint32_t>(rate * channels * bits / 8));
  Put16(fmt, channels * bits / 8);
  Put16(fmt, bits);
  std::string body = "WAVE";
  body += "fmt ";
  Put32(body, static_cast<std::uint32_t>(fmt.size()));
  body += fmt;
  body += extraChunks;
  body += "data";
  Put32(body, static_cast<std::uint32_t>(data.size()));
  body += data;
  std::string file = "RIFF";
  // The RIFF size leaves out its own 8 bytes, the tag and the size field, so it is the length of
  // body.
  Put32(file, static_cast<std::uint32_t>(body.size()));
  return file + body;
}

// Takes ints because values such as 0xc0 do not fit a signed char and would be refused as
// narrowing in a braced list of char.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s += static_cast<char>(b);
  return s;
}

struct WavCase {
  const char* name;
  std::string file;
  int rate;
  int channels;
  std::int64_t frames;
  float first;   // channel 0 of frame 0
  // In a mono file this is frame 1, in a stereo file channel 1 of frame 0.
  float second;  // the next sample in the file
};

class WavReadTest : public ::testing::TestWithParam<WavCase> {};

TEST_P(WavReadTest, DecodesTheSamples) {
  std::string error;
  const std::optional<ClipSamples> clip = ReadWav(GetParam().file, error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->sampleRate, GetParam().rate);
  EXPECT_EQ(clip->channels, GetParam().channels);
  EXPECT_EQ(clip->frames, GetParam().frames);
  EXPECT_NEAR(clip->samples[0], GetParam().first, 1e-4);
  // Samples are interleaved, and each case holds at least two of them, so index 1 exists even for
  // the single stereo frame.
  EXPECT_NEAR(clip->samples[1], GetParam().second, 1e-4);
}

std::string FloatBytes(std::initializer_list<float> values) {
  std::string s;
  for (float f : values) {
    std::uint32_t raw;
    // Copies the bits of the float unchanged; a cast would convert 0.25 to the integer 0.
    std::memcpy(&raw, &f, sizeof raw);
    Put32(s, raw);
  }
  return s;
}

// An odd-sized chunk before the data, padded to an even size as files have.
const std::string kListChunk = "LIST" + Bytes({3, 0, 0, 0, 'a', 'b', 'c', 0});

// The expected values are the stored integers over full scale. 16-bit 0x4000 is 16384 / 32768 =
// 0.5, and 24-bit 0xe00000 is -0x200000 / 0x800000 = -0.25. 8-bit samples are unsigned around 128,
// so 192 gives 64 / 128 = 0.5. The last case puts a 3-byte chunk and its pad byte first; a reader
// that skips only 3 bytes looks for the data chunk one byte too early.
INSTANTIATE_TEST_SUITE_P(
    Formats, WavReadTest,
    ::testing::Values(
        WavCase{"Pcm16Mono", Wav(1, 1, 22050, 16, Bytes({0x00, 0x40, 0x00, 0xc0})), 22050, 1, 2,
                0.5f, -0.5f},
        WavCase{"Pcm8Mono", Wav(1, 1, 8000, 8, Bytes({192, 64, 128})), 8000, 1, 3, 0.5f, -0.5f},
        WavCase{"Pcm24Stereo", Wav(1, 2, 48000, 24, Bytes({0, 0, 0x40, 0, 0, 0xe0})), 48000, 2, 1,
                0.5f, -0.25f},
        WavCase{"Pcm32Mono", Wav(1, 1, 16000, 32, Bytes({0, 0, 0, 0x40, 0, 0, 0, 0xc0})), 16000,
                1, 2, 0.5f, -0.5f},
        WavCase{"FloatStereo", Wav(3, 2, 44100, 32, FloatBytes({0.25f, -1.0f, 0.0f, 0.5f})), 44100,
                2, 2, 0.25f, -1.0f},
        WavCase{"WithAnOddSizedChunkFirst",
                Wav(1, 1, 48000, 16, Bytes({0x00, 0x20, 0x00, 0x00}), kListChunk), 48000, 1, 2,
                0.25f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadWav {
  const char* name;
  std::string file;
  // A part of the expected message, so the wording around it may change.
  const char* says;
};

class WavRefuseTest : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavRefuseTest, RefusesWithAReason) {
  std::string error;
  EXPECT_FALSE(ReadWav(GetParam().file, error));
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
}

// Format tag 2 is neither integer PCM (1) nor float (3), the two read above. Cutting at 36 bytes
// keeps the whole format chunk but loses the data chunk; cutting at 24 ends 4 bytes into the
// format chunk.
INSTANTIATE_TEST_SUITE_P(
    Files, WavRefuseTest,
    ::testing::Values(BadWav{"NotWave", "OggS and more bytes", "not a RIFF WAVE"},
                      BadWav{"Compressed", Wav(2, 1, 22050, 4, "xx"), "compressed"},
                      BadWav{"ThreeChannels", Wav(1, 3, 48000, 16, "xxxxxx"), "3 channels"},
                      BadWav{"OddBits", Wav(1, 1, 48000, 12, "xx"), "12-bit"},
                      BadWav{"NoData", Wav(1, 1, 48000, 16, "").substr(0, 36), "no data"},
                      BadWav{"CutFormat", Wav(1, 1, 48000, 16, "").substr(0, 24), "cut off"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// The bank

class ClipSampleBankTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Write opens its file with an ofstream, which does not create missing directories.
    std::filesystem::create_directories(data_.File("audio"));
    DataAssets::SetRoot(data_.path());
  }
  void TearDown() override { DataAssets::SetRoot(""); }
  void Write(const std::string& file, const std::string& bytes) {
    // Binary mode keeps sample bytes that happen to equal a newline from being translated on some
    // platforms.
    std::ofstream(data_.File(file), std::ios::binary) << bytes;
  }
  testing::TempDir data_;
  testing::LogCapture logs_;
};

TEST_F(ClipSampleBankTest, AFileWinsOverThePlaceholderAndABrokenFileFallsBackToIt) {
  std::string tenth;  // 0.1 s of 16-bit mono at 8 kHz
  for (int i = 0; i < 800; ++i) Put16(tenth, 0x1000);
  Write("audio/hum.wav", Wav(1, 1, 8000, 16, tenth));
  // The RIFF and WAVE tags are in place, so the file is recognised and fails only further on,
  // where no usable chunk follows.
  Write("audio/broken.wav", "RIFF....WAVEjunk");
  ClipSampleBank bank;

  const auto hum = bank.Get(*MakeAudioClip("hum", 0.1f));
  EXPECT_EQ(hum->sampleRate, 8000);
  EXPECT_EQ(hum->frames, 800);
  // Compares the pointers, not the samples: the second request must get the very object decoded
  // for the first.
  EXPECT_EQ(bank.Get(*MakeAudioClip("hum", 0.1f)), hum) << "loaded once";

  const auto broken = bank.Get(*MakeAudioClip("broken", 0.3f));
  EXPECT_TRUE(logs_.Contains(LogLevel::Error, "broken.wav"));
  EXPECT_EQ(broken->samples, MakePlaceholderSound("broken", 0.3f).samples);

  // There is no file of this name, so the clip is generated, and its name selects a tune rather
  // than a sound effect.
  const auto missing = bank.Get(*MakeAudioClip("music_home", 2.0f));
  EXPECT_EQ(missing->samples, MakePlaceholderMusic("music_home", 2.0f).samples);
}

TEST_F(ClipSampleBankTest, AFileOfAnotherLengthThanListedIsReported) {
  std::string half;
  // 4000 frames at 8000 per second are 0.5 s, against 2 s in the clip's entry. The difference is
  // only warned about; the sound is neither stretched nor padded.
  for (int i = 0; i < 4000; ++i) Put16(half, 0);
  Write("audio/long.wav", Wav(1, 1, 8000, 16, half));
  ClipSampleBank bank;
  EXPECT_EQ(bank.Get(*MakeAudioClip("long", 2.0f))->frames, 4000) << "the file plays as it is";
  EXPECT_TRUE(logs_.Contains(LogLevel::Warning, "listed as 2.00 s"));
}

}  // namespace
}  // namespace engine
