/*
 * Builds WAV files byte by byte in memory, hands them to DecodeWav and checks the clip, or the
 * refusal and its log line, that comes back. The helpers nest: Put writes little-endian integers,
 * Fmt, Extensible and Pcm16 use it to make chunk bodies, Chunk adds a tag and a size, and Riff
 * wraps the chunks into a whole file. Two tables drive the good and the broken cases, and two
 * further tests cut or garble a good file. The last tests go through a file on disk and through
 * AudioClip::FromSamples.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "engine/audio/WavFile.h"
#include "engine/core/Random.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::audio {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Appends the low size bytes of v, lowest first, so 0x400000 with size 3 becomes 00 00 40. Higher
// bytes are dropped, which is how negative samples fit: -16384 arrives as 0xFFFFC000 and size 2
// writes 00 C0. Size must not exceed 4, since shifting a 32-bit value by 32 or more is undefined.
void Put(Bytes& b, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutFloat(Bytes& b, float f) {
  std::uint32_t v;
  // Copies the bit pattern; a cast would convert the value and turn 0.25 into 0.
  std::memcpy(&v, &f, 4);
  Put(b, v, 4);
}

// The tag must have at least four characters. The size field counts the body alone, not the pad
// byte: a 3-byte body gives size 3 but takes 12 bytes in all, 4 + 4 + 3 + 1.
Bytes Chunk(const char* tag, const Bytes& body, bool pad = true) {
  Bytes b(tag, tag + 4);
  Put(b, static_cast<std::uint32_t>(body.size()), 4);
  b.insert(b.end(), body.begin(), body.end());
  if (pad && body.size() % 2 == 1) b.push_back(0);
  return b;
}

// Makes the 16-byte format body. A negative blockAlign means "work it out": 2 channels of 16 bits
// give 4. Depths that are not whole bytes round down, 12-bit mono to 1 and 4-bit mono to 0, so
// those cases pass their own value. The byte rate is computed from blockAlign, so an odd one
// changes both fields.
Bytes Fmt(int tag, int channels, int rate, int bits, int blockAlign = -1) {
  if (blockAlign < 0) blockAlign = channels * bits / 8;
  Bytes b;
  Put(b, static_cast<std::uint32_t>(tag), 2);
  Put(b, static_cast<std::uint32_t>(channels), 2);
  Put(b, static_cast<std::uint32_t>(rate), 4);
  Put(b, static_cast<std::uint32_t>(rate * blockAlign), 4);
  Put(b, static_cast<std::uint32_t>(blockAlign), 2);
  Put(b, static_cast<std::uint32_t>(bits), 2);
  return b;
}

// Extends the 16-byte format body to 40 bytes. The 22 counts what follows the size field itself: 2
// for the valid bits, 4 for the speaker mask, 2 for subTag and 14 for the tail. The outer tag only
// says "extensible"; subTag carries the real encoding.
Bytes Extensible(int subTag, int channels, int rate, int bits) {
  Bytes b = Fmt(0xFFFE, channels, rate, bits);
  Put(b, 22, 2);  // extension size
  Put(b, static_cast<std::uint32_t>(bits), 2);
  Put(b, channels == 2 ? 3u : 4u, 4);  // speaker mask
  Put(b, static_cast<std::uint32_t>(subTag), 2);
  const std::uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                     0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
  b.insert(b.end(), guidTail, guidTail + 14);
  return b;
}

// A negative riffSize means the true size, which counts "WAVE" and the chunks but not the 8 bytes
// before them. Zero is written as given. "WAVE" therefore starts at byte 8 and the first chunk at
// byte 12.
Bytes Riff(std::initializer_list<Bytes> chunks, std::int64_t riffSize = -1) {
  Bytes body{'W', 'A', 'V', 'E'};
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes b{'R', 'I', 'F', 'F'};
  Put(b, static_cast<std::uint32_t>(riffSize < 0 ? body.size() : riffSize), 4);
  b.insert(b.end(), body.begin(), body.end());
  return b;
}

// Only the low 16 bits of a value are kept, so 0x8000 is a way to write -32768.
Bytes Pcm16(std::initializer_list<int> values) {
  Bytes b;
  for (int v : values) Put(b, static_cast<std::uint32_t>(v), 2);
  return b;
}

// The expected samples are interleaved by channel, so their count divided by channels gives the
// frames.
struct GoodCase {
  const char* what;
  Bytes file;
  int channels;
  int rate;
  std::vector<float> samples;
};

// Expected values are the signed sample over half the range of its width. 16-bit 16384 gives 16384
// / 32768 = 0.5, and 8-bit 255 is first moved down by 128, giving 127 / 128.
TEST(AudioWavDecode, ReadsEveryFormatItAccepts) {
  Bytes floats;
  // The NaN is third, so in the stereo cases it is the first channel of the second frame; its
  // neighbours must come through untouched.
  for (float f : {0.25f, -0.75f, std::numeric_limits<float>::quiet_NaN(), 1.0f}) PutFloat(floats, f);
  Bytes pcm24;
  // 0xFFFFFF is -1 in 24 bits. A reader that forgot to extend the sign would return almost 2 for
  // it instead of -1 / 8388608.
  for (std::uint32_t v : {0x800000u, 0x400000u, 0xFFFFFFu}) Put(pcm24, v, 3);
  Bytes pcm32;
  for (std::uint32_t v : {0x80000000u, 0x40000000u}) Put(pcm32, v, 4);
  const Bytes fmt16 = Fmt(1, 1, 22050, 16);
  const Bytes data16 = Chunk("data", Pcm16({16384, -16384}));

  // The partial frame case holds three 16-bit values, 6 bytes, against 4 bytes per stereo frame:
  // one whole frame is kept and 2 bytes are dropped.
  const std::vector<GoodCase> cases = {
      {"8-bit mono is unsigned",
       Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", {0, 128, 255})}),
       1,
       8000,
       {-1.0f, 0.0f, 127.0f / 128.0f}},
      {"16-bit stereo",
       Riff({Chunk("fmt ", Fmt(1, 2, 44100, 16)), Chunk("data", Pcm16({0x8000, 16384, 32767, 0}))}),
       2,
       44100,
       {-1.0f, 0.5f, 32767.0f / 32768.0f, 0.0f}},
      {"24-bit keeps its sign",
       Riff({Chunk("fmt ", Fmt(1, 1, 48000, 24)), Chunk("data", pcm24)}),
       1,
       48000,
       {-1.0f, 0.5f, -1.0f / 8388608.0f}},
      {"32-bit PCM",
       Riff({Chunk("fmt ", Fmt(1, 1, 48000, 32)), Chunk("data", pcm32)}),
       1,
       48000,
       {-1.0f, 0.5f}},
      {"float, NaN made silent",
       Riff({Chunk("fmt ", Fmt(3, 2, 48000, 32)), Chunk("data", floats)}),
       2,
       48000,
       {0.25f, -0.75f, 0.0f, 1.0f}},
      {"extensible float",
       Riff({Chunk("fmt ", Extensible(3, 2, 48000, 32)), Chunk("data", floats)}),
       2,
       48000,
       {0.25f, -0.75f, 0.0f, 1.0f}},
      {"extensible PCM", Riff({Chunk("fmt ", Extensible(1, 1, 22050, 16)), data16}), 1, 22050, {0.5f, -0.5f}},
      {"unknown chunks, odd ones padded, are skipped",
       Riff({Chunk("LIST", {'a', 'b', 'c'}), Chunk("fmt ", fmt16), Chunk("fact", {1, 0, 0, 0}), data16,
             Chunk("junk", {9})}),
       1,
       22050,
       {0.5f, -0.5f}},
      {"data before fmt", Riff({data16, Chunk("fmt ", fmt16)}), 1, 22050, {0.5f, -0.5f}},
      {"odd data chunk followed by its pad",
       Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", {128, 192, 64}), Chunk("LIST", {})}),
       1,
       8000,
       {0.0f, 0.5f, -0.5f}},
      {"odd last chunk missing its pad",
       Riff({Chunk("fmt ", Fmt(1, 1, 8000, 8)), Chunk("data", {128, 192, 64}, false)}),
       1,
       8000,
       {0.0f, 0.5f, -0.5f}},
      {"partial last frame dropped",
       Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("data", Pcm16({16384, -16384, 7}))}),
       2,
       22050,
       {0.5f, -0.5f}},
      {"streaming writer left RIFF size 0", Riff({Chunk("fmt ", fmt16), data16}, 0), 1, 22050, {0.5f, -0.5f}},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.what);
    // A null clip ends the whole test through ASSERT_TRUE, so later cases do not run; the trace
    // says which case it was.
    auto clip = DecodeWav(c.file, "good");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->Name(), "good");
    EXPECT_EQ(clip->Channels(), c.channels);
    EXPECT_EQ(clip->SampleRate(), c.rate);
    // Must stop the test on a mismatch, because the loop below indexes both lists by the expected
    // count.
    ASSERT_EQ(clip->Samples().size(), c.samples.size());
    for (std::size_t i = 0; i < c.samples.size(); ++i)
      EXPECT_FLOAT_EQ(clip->Samples()[i], c.samples[i]) << "sample " << i;
    EXPECT_EQ(clip->Frames(), static_cast<std::int64_t>(c.samples.size()) / c.channels);
  }
}

// 16-bit PCM, what every baked sound is, stays 16-bit in memory: half of what floats take.
TEST(WavFile, SixteenBitPcmIsHeldAsSixteenBitSamples) {
  auto clip = DecodeWav(Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("data", Pcm16({16384, -16384, 7, -7}))}),
                        "pcm");
  ASSERT_TRUE(clip);
  // Four 16-bit values take 8 bytes where floats would take 16. The empty float list shows that no
  // second, converted copy is held beside them.
  EXPECT_EQ(clip->Pcm16Samples().size(), 4u);
  EXPECT_TRUE(clip->FloatSamples().empty());
  EXPECT_EQ(clip->SampleBytes(), 8u);
  EXPECT_EQ(clip->Frames(), 2);
}

// A file that must be refused, with the words that have to appear in the message.
struct BadCase {
  const char* what;
  Bytes file;
  const char* reason;  // part of the log line
};

TEST(AudioWavDecode, RejectsBrokenFilesWithOneClearLine) {
  const Bytes fmt = Chunk("fmt ", Fmt(1, 1, 22050, 16));
  const Bytes data = Chunk("data", Pcm16({1, 2}));
  Bytes wrongMagic = Riff({fmt, data});
  // The magic now reads "RIFX"; the rest of the file stays valid, so nothing else can cause the
  // refusal.
  wrongMagic[3] = 'X';
  Bytes notWave = Riff({fmt, data});
  // Byte 8 is where the form type follows the 4-byte magic and the 4-byte size.
  std::memcpy(&notWave[8], "AVI ", 4);
  // Raw bytes inside the RIFF form, counted in its size.
  Bytes hugeChunk = Riff({fmt, {'d', 'a', 't', 'a', 0xFF, 0xFF, 0xFF, 0xFF, 1, 2}});
  // Three bytes cannot hold the 8 bytes of tag and size that open a chunk.
  Bytes halfHeader = Riff({fmt, data, {'L', 'I', 'S'}});
  Bytes cutData = Riff({fmt, Chunk("data", Pcm16({1, 2, 3}))});
  // The header still claims 3 samples, 6 bytes, while 3 bytes remain; the expected message quotes
  // both numbers.
  cutData.resize(cutData.size() - 3);
  Bytes shortFmt = Fmt(1, 1, 22050, 16);
  // Cuts off the last field, the bits per sample, while Chunk below writes a matching size of 14.
  // The chunk itself is whole and only its content is too short.
  shortFmt.resize(14);

  // The garbled block size is 3 where two 16-bit channels need 4. The last case has 2 bytes of
  // data for a 4-byte frame, so no whole frame is left.
  const std::vector<BadCase> cases = {
      {"empty", {}, "file is 0 bytes"},
      {"wrong magic", wrongMagic, "not a RIFF/WAVE file"},
      {"RIFF but not WAVE", notWave, "not a RIFF/WAVE file"},
      {"data chunk cut short", cutData, "claims 6 bytes but only 3 remain"},
      {"chunk size past 4 GB", hugeChunk, "claims 4294967295 bytes"},
      {"half a chunk header", halfHeader, "truncated chunk header"},
      {"format chunk too short", Riff({Chunk("fmt ", shortFmt), data}), "format chunk is 14 bytes"},
      {"extensible without extension", Riff({Chunk("fmt ", Fmt(0xFFFE, 1, 22050, 16)), data}),
       "extensible format chunk is too short"},
      {"no format", Riff({data}), "no format chunk"},
      {"no data", Riff({fmt}), "no data chunk"},
      {"two formats", Riff({fmt, fmt, data}), "two format chunks"},
      {"six channels", Riff({Chunk("fmt ", Fmt(1, 6, 22050, 16)), data}), "6 channels"},
      {"12-bit PCM", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 12, 2)), data}), "12-bit PCM"},
      {"64-bit float", Riff({Chunk("fmt ", Fmt(3, 1, 22050, 64)), data}), "64-bit float"},
      {"ADPCM", Riff({Chunk("fmt ", Fmt(2, 1, 22050, 4, 1)), data}), "unsupported encoding 2"},
      {"block size garbled", Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16, 3)), data}), "block size 3"},
      {"sample rate 0", Riff({Chunk("fmt ", Fmt(1, 1, 0, 16)), data}), "sample rate 0"},
      {"less than one frame", Riff({Chunk("fmt ", Fmt(1, 2, 22050, 16)), Chunk("data", Pcm16({1}))}),
       "no samples"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Created anew for each case, so the count of one line covers this file alone.
    test::LogCapture log;
    EXPECT_FALSE(DecodeWav(c.file, "broken.wav"));
    // Guards the log.lines[0] reads below, which need at least one line.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("cannot read WAV 'broken.wav'")) << log.lines[0];
    EXPECT_TRUE(log.Contains(c.reason)) << log.lines[0];
  }
}

// Every cut of a good file lands somewhere inside a header or a body; each must be refused
// without reading past the cut (the sanitizer build catches a stray read).
TEST(AudioWavDecode, EveryTruncationIsRefused) {
  // The file is 66 bytes: 12 for the RIFF header and "WAVE", then chunks of 10, 24 and 20. A cut
  // at 46 falls exactly between the format and data chunks, leaving whole chunks but no samples.
  Bytes full = Riff({Chunk("LIST", {'x', 'y'}), Chunk("fmt ", Fmt(1, 2, 22050, 16)),
                     Chunk("data", Pcm16({1, 2, 3, 4, 5, 6}))});
  // Shows that the uncut file decodes, so the refusals below come from the cut alone.
  ASSERT_TRUE(DecodeWav(full, "full"));
  test::LogCapture log;
  for (std::size_t n = 0; n < full.size(); ++n) {
    // A separate copy of n bytes, not a view into full, so that the buffer itself ends at the cut.
    Bytes cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_FALSE(DecodeWav(cut, "cut")) << "cut at " << n;
  }
}

// Garbled headers and sizes: whatever comes back is either nothing or a clip the mixer can
// play safely.
TEST(AudioWavDecode, GarbledBytesGiveNothingOrASoundClip) {
  const Bytes good = Riff({Chunk("LIST", {'x'}), Chunk("fmt ", Fmt(1, 2, 22050, 16)),
                           Chunk("data", Pcm16({1, 2, 3, 4, 5, 6, 7, 8}))});
  // The fixed seed gives the same garbled files on each run, so a failing round can be repeated.
  Random random(7);
  test::LogCapture log;
  int decoded = 0;
  for (int round = 0; round < 3000; ++round) {
    Bytes file = good;
    // The upper end is excluded, so 1 to 3 bytes are overwritten, and file.size() as the limit
    // stays a valid index. Starting from a fresh copy of good keeps damage from piling up over the
    // rounds.
    for (int flips = random.Range(1, 4); flips > 0; --flips)
      file[static_cast<std::size_t>(random.Range(0, static_cast<int>(file.size())))] =
          static_cast<std::uint8_t>(random.NextUInt());
    auto clip = DecodeWav(file, "garbled");
    if (!clip) continue;
    ++decoded;
    ASSERT_TRUE(clip->Channels() == 1 || clip->Channels() == 2);
    ASSERT_GT(clip->SampleRate(), 0);
    ASSERT_GT(clip->Frames(), 0);
    // Whole frames only: a clip with a stray extra sample would fail here.
    ASSERT_EQ(clip->Samples().size(), static_cast<std::size_t>(clip->Frames() * clip->Channels()));
    for (float v : clip->Samples()) ASSERT_TRUE(std::isfinite(v));
  }
  // Flips inside the samples leave a readable file, so some rounds must decode.
  EXPECT_GT(decoded, 0);
  // Damage to the headers must also be noticed, so some rounds have to be refused.
  EXPECT_LT(decoded, 3000);
}

TEST(AudioWavFile, SavedClipLoadsBackNamedAfterTheFile) {
  std::vector<float> samples = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 2.0f};
  auto clip = AudioClip::FromSamples("chime", samples, 2, 44100);
  ASSERT_TRUE(clip);
  // The stem of this path must match the clip name expected below, which replaces the original
  // "chime".
  auto path = std::filesystem::temp_directory_path() / "wendrix_audio_test_chime.wav";
  {
    Bytes bytes = EncodeWav16(*clip);
    // The stream is a temporary, destroyed at the end of the statement. That flushes and closes
    // the file before LoadWavFile opens it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  auto loaded = LoadWavFile(path.string());
  // Removed before the assertions, so a failed one does not leave the file behind.
  std::filesystem::remove(path);
  ASSERT_TRUE(loaded);
  EXPECT_EQ(loaded->Name(), "wendrix_audio_test_chime");
  EXPECT_EQ(loaded->Channels(), 2);
  EXPECT_EQ(loaded->SampleRate(), 44100);
  ASSERT_EQ(loaded->Samples().size(), samples.size());
  samples.back() = 1.0f;  // out of range values are clamped on the way out
  // The tolerance is about one 16-bit step. It is needed for 1.0 in particular, as the largest
  // 16-bit sample reads back as 32767 / 32768.
  for (std::size_t i = 0; i < samples.size(); ++i)
    EXPECT_NEAR(loaded->Samples()[i], samples[i], 1.0 / 32767) << "sample " << i;
}

TEST(AudioWavFile, MissingFileIsLoggedNotFatal) {
  test::LogCapture log;
  EXPECT_FALSE(LoadWavFile("/nonexistent/wendrix/pop.wav"));
  EXPECT_TRUE(log.Contains("cannot open '/nonexistent/wendrix/pop.wav'"));
}

// The three refusals are a sample count that is not whole frames (3 samples in 2 channels), a
// third channel and a sample rate of zero, with one log line for each.
TEST(AudioClip, RejectsShapesTheMixerCannotPlay) {
  test::LogCapture log;
  EXPECT_FALSE(AudioClip::FromSamples("a", {0, 0, 0}, 2, 48000));
  EXPECT_FALSE(AudioClip::FromSamples("b", {0, 0}, 3, 48000));
  EXPECT_FALSE(AudioClip::FromSamples("c", {0, 0}, 1, 0));
  EXPECT_EQ(log.lines.size(), 3u);
  // 132300 zero samples in 2 channels are 66150 frames, which at 22050 per second last 3 seconds.
  auto clip = AudioClip::FromSamples("d", std::vector<float>(3 * 22050 * 2), 2, 22050);
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->Frames(), 3 * 22050);
  EXPECT_DOUBLE_EQ(clip->Length(), 3.0);
}

}  // namespace
}  // namespace engine::audio
