/*
 * Checks the video writer from outside: by comparing the bytes of two files, by decoding a film it
 * wrote, and by handing it settings or paths it must refuse. Good films come from the shared clip
 * maker, while the refusals call the writer directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "TestClip.h"
#include "content/video/VideoWriter.h"
#include "engine/video/VideoDecoder.h"

namespace {

using content::video::VideoWriter;
using content::video::VideoWriterSettings;
using engine::LogLevel;

// Reads the whole file as raw bytes; one that cannot be opened gives an empty result.
std::vector<char> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The splash is baked on every build: the same pictures and sound must give the same file.
TEST(VideoWriter, SameInputGivesTheSameBytes) {
  std::string a = (videotest::ScratchDir() / "same-a.mp4").string();
  std::string b = (videotest::ScratchDir() / "same-b.mp4").string();
  ASSERT_TRUE(videotest::WriteTestClip(a));
  ASSERT_TRUE(videotest::WriteTestClip(b));
  std::vector<char> first = ReadFile(a);
  // Without a minimum size, two empty or unreadable files would count as equal and the test would
  // pass for nothing.
  EXPECT_GT(first.size(), 1000u);
  EXPECT_TRUE(first == ReadFile(b));
}

// A portrait film without sound comes back at its size, silent, with every picture.
TEST(VideoWriter, PortraitFilmWithoutSoundDecodesAtItsSize) {
  std::string path = (videotest::ScratchDir() / "portrait-silent.mp4").string();
  videotest::ClipShape shape;
  shape.width = 540;
  shape.height = 960;
  shape.frameRate = 30;
  shape.frames = 6;
  shape.withAudio = false;
  ASSERT_TRUE(videotest::WriteTestClip(path, shape));

  engine::video::VideoDecoder decoder;
  ASSERT_TRUE(decoder.Open(path));
  EXPECT_EQ(decoder.Width(), 540);
  EXPECT_EQ(decoder.Height(), 960);
  // Six pictures at 30 a second last 0.2 seconds.
  EXPECT_NEAR(decoder.Duration(), 0.2, 1e-6);
  EXPECT_FALSE(decoder.HasAudio());
  float sound[4] = {1, 1, 1, 1};
  EXPECT_EQ(decoder.ReadAudio(sound, 2), 0u);
  // Asking for the picture at the very end makes the decoder work through all those before it, so
  // the count below covers the whole film.
  decoder.FrameAt(decoder.Duration());
  EXPECT_EQ(decoder.FramesDecoded(), 6);
}

// Each case has one thing wrong and leaves the other settings at their defaults, so the logged
// reason must belong to that fault. A refused writer stays closed, takes no pictures and leaves no
// file behind.
TEST(VideoWriter, RefusesWhatItCannotEncodeWithALogLine) {
  struct Case {
    const char* what;
    VideoWriterSettings settings;
    std::string path;
    std::string logged;
  };
  std::string file = (videotest::ScratchDir() / "refused.mp4").string();
  VideoWriterSettings odd;
  odd.width = 63;
  VideoWriterSettings still;
  still.frameRate = 0;
  VideoWriterSettings deaf;
  deaf.withAudio = true;
  deaf.audioSampleRate = 0;
  // ScratchDir creates only its own folder, so this subfolder does not exist and the file cannot
  // be created in it.
  std::string nowhere = (videotest::ScratchDir() / "no-such-folder" / "x.mp4").string();
  for (const Case& c : {Case{"odd width", odd, file, "must be positive and even"},
                        Case{"no frame rate", still, file, "frame rate 0"},
                        Case{"no sample rate", deaf, file, "sample rate 0"},
                        Case{"missing folder", {}, nowhere, "cannot create the file"}}) {
    SCOPED_TRACE(c.what);
    // Declared inside the loop, so each case must log its own path and reason.
    videotest::LogCatcher log;
    VideoWriter writer;
    EXPECT_FALSE(writer.Open(c.path, c.settings));
    EXPECT_TRUE(log.Has(LogLevel::Error, "VideoWriter: cannot write " + c.path));
    EXPECT_TRUE(log.Has(LogLevel::Error, c.logged));
    EXPECT_FALSE(writer.IsOpen());
    EXPECT_FALSE(writer.WriteFrame(std::vector<std::uint8_t>(540 * 960 * 4)));
    EXPECT_FALSE(std::filesystem::exists(c.path));
  }
}

}  // namespace
