/*
 * Feeds the decoder files that are missing, empty, random or cut short, and checks that it fails
 * or ends in an orderly way. The bad files are written to the scratch folder first and then opened
 * like any clip.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestClip.h"
#include "engine/core/Random.h"
#include "engine/video/VideoDecoder.h"

namespace {

using engine::LogLevel;
using engine::video::VideoDecoder;

std::string WriteBytes(const std::string& name, const std::vector<char>& bytes) {
  std::string path = (videotest::ScratchDir() / name).string();
  // The stream is a temporary, so the file is flushed and closed by the end of this statement,
  // before a decoder opens it.
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return path;
}

std::vector<char> Noise(std::size_t size) {
  // The fixed seed gives the same noise on every run, so a failure can be repeated.
  engine::Random random(7);
  std::vector<char> bytes(size);
  for (char& b : bytes) b = static_cast<char>(random.Range(0, 256));
  return bytes;
}

// A file the decoder cannot read leaves it closed, with a log line naming the file, and
// every later call is harmless.
TEST(VideoDecoderFailure, UnreadableFilesAreLoggedAndLeaveTheDecoderClosed) {
  struct Case {
    const char* what;
    std::string path;
  };
  std::string missing = (videotest::ScratchDir() / "no-such-clip.mp4").string();
  std::filesystem::remove(missing);
  for (const Case& c : {Case{"missing", missing}, Case{"empty", WriteBytes("empty.mp4", {})},
                        Case{"noise", WriteBytes("noise.mp4", Noise(4096))}}) {
    SCOPED_TRACE(c.what);
    // A fresh catcher for each case, so an error logged by an earlier one cannot satisfy this
    // check.
    videotest::LogCatcher log;
    VideoDecoder decoder;
    EXPECT_FALSE(decoder.Open(c.path));
    EXPECT_TRUE(log.Has(LogLevel::Error, "Video: cannot open " + c.path));
    EXPECT_FALSE(decoder.IsOpen());
    EXPECT_EQ(decoder.FrameAt(0.5), nullptr);
    EXPECT_FALSE(decoder.Seek(0.0));
    // Filled with ones so that the zeros checked below can only come from ReadAudio, which must
    // clear the buffer even when it returns 0.
    std::vector<float> sound(64 * 2, 1.0f);
    EXPECT_EQ(decoder.ReadAudio(sound.data(), 64), 0u);
    EXPECT_EQ(sound, std::vector<float>(64 * 2, 0.0f)) << "silence, not stale memory";
  }
}

// A clip cut off part way still plays the pictures it has and then ends, rather than
// waiting forever for the duration its header promised.
TEST(VideoDecoderFailure, CutShortClipPlaysWhatItHasAndEnds) {
  std::string whole = (videotest::ScratchDir() / "whole.mp4").string();
  videotest::ClipShape shape;
  shape.frames = 50;
  ASSERT_TRUE(videotest::WriteTestClip(whole, shape));
  std::ifstream in(whole, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Keeps the first 60% of the bytes. The open below must still succeed, so only the later
  // pictures and sound may be lost.
  bytes.resize(bytes.size() * 6 / 10);
  std::string cut = WriteBytes("cut.mp4", bytes);

  VideoDecoder decoder;
  ASSERT_TRUE(decoder.Open(cut));
  ASSERT_NE(decoder.FrameAt(0.1), nullptr);
  // Each step of 0.04 seconds is one picture at 25 a second. The loop is also bounded by the
  // promised duration of about 2 seconds, so a decoder that never reports its end fails the checks
  // below instead of hanging the test.
  double t = 0.1;
  while (!decoder.EndReached() && t < decoder.Duration()) decoder.FrameAt(t += 0.04);
  EXPECT_TRUE(decoder.EndReached());
  EXPECT_LT(t, decoder.Duration()) << "ended when the pictures ran out";
  EXPECT_NE(decoder.FrameAt(t), nullptr) << "the last picture it had stays on show";
}

}  // namespace
