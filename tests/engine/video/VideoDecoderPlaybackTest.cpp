#include <gtest/gtest.h>

#include <cmath>

#include "TestClip.h"
#include "engine/video/VideoDecoder.h"

namespace {

using engine::video::VideoDecoder;
using engine::video::VideoFrame;
using videotest::PixelAt;
using videotest::Rgb;

constexpr double kFrameRate = 25.0;

bool Reddish(Rgb c) { return c.r > 180 && c.g < 80 && c.b < 80; }
bool Bluish(Rgb c) { return c.b > 180 && c.r < 80 && c.g < 80; }
bool Whitish(Rgb c) { return c.r > 220 && c.g > 220 && c.b > 220; }

// All the sound there is, left channel only.
std::vector<float> ReadAllLeft(VideoDecoder& decoder) {
  std::vector<float> left;
  std::vector<float> chunk(1024 * 2);
  while (std::size_t got = decoder.ReadAudio(chunk.data(), 1024)) {
    for (std::size_t i = 0; i < got; ++i) left.push_back(chunk[i * 2]);
    EXPECT_NEAR(chunk[got * 2 - 2], chunk[got * 2 - 1], 0.05) << "both channels carry the tone";
  }
  return left;
}

double Rms(const std::vector<float>& samples) {
  double energy = 0.0;
  for (float s : samples) energy += static_cast<double>(s) * s;
  return std::sqrt(energy / static_cast<double>(samples.size()));
}

// Pitch from rising edges through a band around zero, timed from the first edge to the
// last: coding noise near zero and the quiet padding after the tone do not count.
double PitchHz(const std::vector<float>& samples) {
  int state = 0;
  std::vector<std::size_t> rises;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    int now = samples[i] > 0.1f ? 1 : samples[i] < -0.1f ? -1 : 0;
    if (now == 0 || now == state) continue;
    if (now == 1 && state == -1) rises.push_back(i);
    state = now;
  }
  if (rises.size() < 2) return 0.0;
  double span = static_cast<double>(rises.back() - rises.front()) / VideoDecoder::kAudioSampleRate;
  return static_cast<double>(rises.size() - 1) / span;
}

// One clip for the whole suite: red then blue pictures over one second, with a 440 Hz tone.
class VideoDecoderPlayback : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    path_ = (videotest::ScratchDir() / "red-blue-tone.mp4").string();
    ASSERT_TRUE(videotest::WriteTestClip(path_));
  }
  void SetUp() override { ASSERT_TRUE(decoder.Open(path_)); }

  static std::string path_;
  VideoDecoder decoder;
};
std::string VideoDecoderPlayback::path_;

TEST_F(VideoDecoderPlayback, ReportsTheShapeOfTheClip) {
  EXPECT_EQ(decoder.Width(), 64);
  EXPECT_EQ(decoder.Height(), 96);
  EXPECT_NEAR(decoder.FrameRate(), kFrameRate, 1e-6);
  EXPECT_NEAR(decoder.Duration(), 1.0, 0.05);
  EXPECT_TRUE(decoder.HasAudio());
}

// Each time gets the latest picture not after it, right way up, decoding only what it must.
TEST_F(VideoDecoderPlayback, PictureAtATimeIsTheLatestNotAfterIt) {
  struct Case {
    double time;
    bool red;
  };
  for (Case c : {Case{0.0, true}, Case{0.2, true}, Case{0.47, true}, Case{0.5, false}, Case{0.8, false},
                 Case{0.99, false}}) {
    SCOPED_TRACE("t = " + std::to_string(c.time));
    const VideoFrame* frame = decoder.FrameAt(c.time);
    ASSERT_NE(frame, nullptr);
    EXPECT_LE(frame->time, c.time);
    EXPECT_GT(frame->time, c.time - 1.0 / kFrameRate);
    ASSERT_EQ(frame->rgba.size(), 64u * 96u * 4u);
    Rgb body = PixelAt(frame->rgba, 64, 32, 70);
    EXPECT_TRUE(c.red ? Reddish(body) : Bluish(body)) << body.r << "," << body.g << "," << body.b;
    EXPECT_TRUE(Whitish(PixelAt(frame->rgba, 64, 32, 4))) << "the band is at the top";
    EXPECT_LE(decoder.FramesDecoded(), static_cast<int>(c.time * kFrameRate) + 2);
  }
}

TEST_F(VideoDecoderPlayback, SamePictureKeepsItsIndexUntilANewOneIsDue) {
  std::uint64_t first = decoder.FrameAt(0.2)->index;
  EXPECT_EQ(decoder.FrameAt(0.21)->index, first);
  EXPECT_GT(decoder.FrameAt(0.25)->index, first);
}

TEST_F(VideoDecoderPlayback, AdvanceMovesOnFromThePositionReached) {
  decoder.FrameAt(0.1);
  for (int i = 0; i < 7; ++i) decoder.Advance(0.1);
  EXPECT_NEAR(decoder.Position(), 0.8, 1e-9);
  EXPECT_TRUE(Bluish(PixelAt(decoder.FrameAt(0.8)->rgba, 64, 32, 70)));
}

// Whatever rate the film was made at, the mixer gets about a second of stereo 48 kHz sound
// that is still a 440 Hz tone.
TEST(VideoDecoderSound, ComesOutAsTheSameToneInStereoAt48kHz) {
  for (int rate : {48000, 44100}) {
    SCOPED_TRACE("made at " + std::to_string(rate) + " Hz");
    videotest::ClipShape shape;
    shape.audioSampleRate = rate;
    std::string path = (videotest::ScratchDir() / ("tone-" + std::to_string(rate) + ".mp4")).string();
    ASSERT_TRUE(videotest::WriteTestClip(path, shape));
    VideoDecoder decoder;
    ASSERT_TRUE(decoder.Open(path));
    std::vector<float> left = ReadAllLeft(decoder);
    ASSERT_NEAR(static_cast<double>(left.size()), 48000.0, 2400.0);
    EXPECT_GT(Rms(left), 0.25) << "a 0.5 sine has RMS 0.35";
    EXPECT_NEAR(PitchHz(left), 440.0, 2.0);
  }
}

TEST_F(VideoDecoderPlayback, EndIsReachedAtTheDurationAndAnnouncedOnce) {
  int ended = 0;
  decoder.Ended().Add([&] { ++ended; });
  decoder.FrameAt(0.5);
  EXPECT_FALSE(decoder.EndReached());
  const VideoFrame* last = decoder.FrameAt(decoder.Duration());
  EXPECT_TRUE(decoder.EndReached());
  ASSERT_NE(last, nullptr);
  EXPECT_TRUE(Bluish(PixelAt(last->rgba, 64, 32, 70))) << "the last picture stays on show";
  decoder.FrameAt(decoder.Duration() + 1.0);
  EXPECT_EQ(ended, 1);
}

TEST_F(VideoDecoderPlayback, SeekToZeroPlaysPictureAndSoundAgain) {
  decoder.FrameAt(decoder.Duration());
  ReadAllLeft(decoder);
  ASSERT_TRUE(decoder.Seek(0.0));
  EXPECT_FALSE(decoder.EndReached());
  EXPECT_TRUE(Reddish(PixelAt(decoder.FrameAt(0.2)->rgba, 64, 32, 70)));
  EXPECT_NEAR(static_cast<double>(ReadAllLeft(decoder).size()), 48000.0, 2400.0);
}

// The clip has a single key frame, so the file is read again from its start; the sound
// before the target must be cut or it would run half a second behind the pictures.
TEST_F(VideoDecoderPlayback, SeekPartWayKeepsSoundWithThePictures) {
  ASSERT_TRUE(decoder.Seek(0.5));
  EXPECT_TRUE(Bluish(PixelAt(decoder.FrameAt(0.5)->rgba, 64, 32, 70)));
  EXPECT_NEAR(static_cast<double>(ReadAllLeft(decoder).size()), 24000.0, 1200.0);
}

}  // namespace
