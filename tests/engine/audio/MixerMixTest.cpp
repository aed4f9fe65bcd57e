// What Mix writes: sums of voices, gains, resampling and the clamp.
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::audio {
namespace {

using test::Constant;
using test::Mono;

// Runs Mix on small interleaved stereo buffers and reads the frames back. Output is 48 kHz, so a
// clip at that rate and pitch 1 gives one sample per frame.
class AudioMixOutput : public ::testing::Test {
 protected:
  // Frames of the left channel (mono clips land on both).
  std::vector<float> Left(int frames) {
    // Filled with 99, which lies outside the clamp range, so a frame that Mix skips or merely adds
    // to stands out.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i) {
      EXPECT_EQ(out[2 * i], out[2 * i + 1]) << "frame " << i;
      left.push_back(out[2 * i]);
    }
    return left;
  }
  // The clip is set before Play because a source without one starts no voice. The voice begins at
  // the first frame of the next Mix.
  AudioSourceId Playing(std::shared_ptr<const AudioClip> clip) {
    AudioSourceId id = mixer.CreateSource();
    mixer.SetClip(id, std::move(clip));
    mixer.Play(id);
    return id;
  }

  Mixer mixer;
};

// ASSERT leaves this helper at the first wrong frame, which avoids one failure per frame; the
// calling test carries on.
void ExpectAll(const std::vector<float>& got, float value) {
  for (std::size_t i = 0; i < got.size(); ++i) ASSERT_FLOAT_EQ(got[i], value) << "frame " << i;
}

// Only the frames listed in want are compared, so got may be longer. The size check guards the
// indexing below.
void ExpectFrames(const std::vector<float>& got, const std::vector<float>& want) {
  ASSERT_GE(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-6) << "frame " << i;
}

TEST_F(AudioMixOutput, SilenceWhenNothingPlays) { ExpectAll(Left(64), 0.0f); }

TEST_F(AudioMixOutput, VoicesSumAndTheSumIsClamped) {
  struct Case {
    float a, b, expected;
  };
  for (Case c : {Case{0.25f, 0.5f, 0.75f}, Case{0.8f, 0.8f, 1.0f}, Case{-0.8f, -0.7f, -1.0f},
                 Case{0.9f, -0.4f, 0.5f}}) {
    SCOPED_TRACE(std::to_string(c.a) + " + " + std::to_string(c.b));
    // A new mixer for each case, because only 256 of the 4800 frames are mixed and the old voices
    // would still be sounding in the next sum.
    Mixer fresh;
    AudioSourceId s = fresh.CreateSource();
    fresh.SetClip(s, Constant(0.1, c.a));
    fresh.Play(s);
    fresh.PlayOneShot(s, Constant(0.1, c.b));
    std::vector<float> out(256 * 2);
    fresh.Mix(out.data(), 256);
    ExpectAll(out, c.expected);
  }
}

TEST_F(AudioMixOutput, GainsMultiplyFromVoiceToMaster) {
  struct Case {
    const char* what;
    float sourceVolume, oneShotScale, master;
    bool sourceMute, masterMute;
    float expected;  // a 0.8 one-shot
  };
  // The gains form one product: with all three at 0.5, 0.8 * 0.5 * 0.5 * 0.5 gives 0.1. Either
  // mute brings it to zero.
  const Case cases[] = {
      {"untouched", 1, 1, 1, false, false, 0.8f},
      {"source volume scales its one-shots", 0.5f, 1, 1, false, false, 0.4f},
      {"one-shot scale", 1, 0.25f, 1, false, false, 0.2f},
      {"all three", 0.5f, 0.5f, 0.5f, false, false, 0.1f},
      {"source mute", 1, 1, 1, true, false, 0.0f},
      {"master mute", 1, 1, 1, false, true, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer fresh;
    AudioSourceId s = fresh.CreateSource();
    fresh.SetVolume(s, c.sourceVolume);
    fresh.SetMute(s, c.sourceMute);
    fresh.SetMasterVolume(c.master);
    fresh.SetMasterMute(c.masterMute);
    fresh.PlayOneShot(s, Constant(0.1, 0.8f), c.oneShotScale);
    std::vector<float> out(128 * 2);
    fresh.Mix(out.data(), 128);
    ExpectAll(out, c.expected);
  }
}

TEST_F(AudioMixOutput, MutedVoiceKeepsItsPlace) {
  AudioSourceId s = Playing(Constant(0.01, 0.5f));  // 480 frames
  mixer.SetMute(s, true);
  // A muted voice must keep moving: 400 of its 480 frames pass in silence, so 80 are left to hear
  // after unmuting and the last 20 of the next buffer are empty. If mute held the position, all
  // 100 would sound.
  Left(400);
  mixer.SetMute(s, false);
  std::vector<float> left = Left(100);
  ExpectAll({left.begin(), left.begin() + 80}, 0.5f);
  ExpectAll({left.begin() + 80, left.end()}, 0.0f);
}

TEST_F(AudioMixOutput, StereoChannelsStaySeparate) {
  AudioSourceId s = mixer.CreateSource();
  // Samples are interleaved left, right, so these four values make two stereo frames.
  mixer.SetClip(s, AudioClip::FromSamples("lr", {0.5f, -0.25f, 0.5f, -0.25f}, 2, 48000));
  mixer.Play(s);
  std::vector<float> out(4, 99.0f);
  mixer.Mix(out.data(), 2);
  ExpectFrames(out, {0.5f, -0.25f, 0.5f, -0.25f});
}

TEST_F(AudioMixOutput, ResamplesByLinearInterpolation) {
  struct Case {
    const char* what;
    int rate;
    float pitch;
    std::vector<float> expected;
  };
  const std::vector<float> ramp = {0.0f, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
  // Each output frame moves the clip position by rate / 48000 * pitch samples. A 24000 Hz clip at
  // pitch 0.5 moves by 0.25, so frame 1 reads a quarter of the way from 0.0 to 0.1, which is
  // 0.025. At pitch 1.5, frame 1 falls between samples 1 and 2 and gives 0.15.
  const std::vector<Case> cases = {
      {"same rate", 48000, 1.0f, {0.0f, 0.1f, 0.2f, 0.3f}},
      {"half rate clip", 24000, 1.0f, {0.0f, 0.05f, 0.1f, 0.15f, 0.2f}},
      {"pitch 2 skips every other sample", 48000, 2.0f, {0.0f, 0.2f, 0.4f, 0.6f}},
      {"pitch 1.5", 48000, 1.5f, {0.0f, 0.15f, 0.3f, 0.45f}},
      {"half rate clip at pitch 0.5", 24000, 0.5f, {0.0f, 0.025f, 0.05f, 0.075f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mixer fresh;
    AudioSourceId s = fresh.CreateSource();
    fresh.SetClip(s, Mono(ramp, c.rate));
    fresh.SetPitch(s, c.pitch);
    fresh.Play(s);
    std::vector<float> out(c.expected.size() * 2);
    fresh.Mix(out.data(), static_cast<int>(c.expected.size()));
    for (std::size_t i = 0; i < c.expected.size(); ++i)
      EXPECT_NEAR(out[2 * i], c.expected[i], 1e-6) << "frame " << i;
  }
}

// A clip held as 16-bit samples mixes as its float twin does: mono and stereo, resampled,
// under a voice gain.
TEST_F(AudioMixOutput, SixteenBitClipsMixAsTheirFloatTwins) {
  // Includes both ends of the 16-bit range. Dividing by 32768, a power of two, is exact in float,
  // so the twins start from identical values.
  const std::vector<std::int16_t> pcm = {0, 8192, -16384, 32767, -32768, 4096, 12288, -8192};
  std::vector<float> floats;
  for (std::int16_t v : pcm) floats.push_back(static_cast<float>(v) / 32768.0f);
  for (int channels : {1, 2}) {
    SCOPED_TRACE(std::to_string(channels) + " channels");
    std::vector<std::vector<float>> outputs;
    for (auto clip : {AudioClip::FromPcm16("pcm", pcm, channels, 24000),
                      AudioClip::FromSamples("float", floats, channels, 24000)}) {
      Mixer fresh;
      AudioSourceId s = fresh.CreateSource();
      fresh.SetClip(s, clip);
      fresh.SetVolume(s, 0.5f);
      fresh.Play(s);
      // Six stereo frames at half a sample each reach position 2.5 and read up to sample 3, which
      // exists even in the stereo case with its four frames.
      outputs.emplace_back(12, 99.0f);
      fresh.Mix(outputs.back().data(), 6);
    }
    // The next check is worked out by hand so that both twins cannot be wrong together. In mono
    // the first two samples are 0 and 0.25, whose middle at half volume is 0.0625; in stereo the
    // left ones are 0 and -0.5, giving -0.125.
    ExpectFrames(outputs[0], outputs[1]);
    // Frame 1 lies halfway between the first two (left) samples, at half volume.
    EXPECT_NEAR(outputs[0][2], channels == 1 ? 0.0625f : -0.125f, 1e-6);
  }
}

TEST_F(AudioMixOutput, VoiceEndsMidBufferAndLeavesSilence) {
  AudioSourceId s = Playing(Mono({0.5f, 0.5f, 0.5f}));
  // Three samples meet six frames: the rest must be written as zeros, and the voice is gone as
  // soon as Mix returns.
  std::vector<float> left = Left(6);
  ExpectFrames(left, {0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.0f});
  EXPECT_FALSE(mixer.IsPlaying(s));
}

TEST_F(AudioMixOutput, LoopWrapsInterpolatingBackToTheStart) {
  AudioSourceId s = mixer.CreateSource();
  // At half the output rate, four samples fill eight frames. Frame 7 sits at position 3.5 and
  // blends 0.4 with 0.1 into 0.25; frame 8 is back on the first sample.
  mixer.SetClip(s, Mono({0.1f, 0.2f, 0.3f, 0.4f}, 24000));
  mixer.SetLoop(s, true);
  mixer.Play(s);
  // Between the last sample and the first, a loop blends towards the start.
  ExpectFrames(Left(10), {0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.4f, 0.25f, 0.1f, 0.15f});
  EXPECT_TRUE(mixer.IsPlaying(s));
}

TEST_F(AudioMixOutput, MixingMovesThePlayPosition) {
  AudioSourceId s = Playing(Constant(1.2, 0.1f, 44100));
  // 50 * 480 is 24000 output frames, or 0.5 s. Time is in seconds, so the clip's 44100 Hz rate
  // must not show in it.
  for (int i = 0; i < 50; ++i) Left(480);
  EXPECT_NEAR(mixer.Time(s), 0.5, 1e-6);
  EXPECT_EQ(mixer.FramesMixed(), 50u * 480u);
  mixer.Pause(s);
  // Mixing goes on while the source is paused, but its position stays put.
  Left(480);
  EXPECT_NEAR(mixer.Time(s), 0.5, 1e-6);
}

// Neither voice has a sample to interpolate from, so both must be gone by the end of the first
// Mix, the main one as well as the one-shot.
TEST_F(AudioMixOutput, EmptyClipEndsAtOnceWithoutReading) {
  AudioSourceId s = Playing(Mono({}));
  mixer.PlayOneShot(s, Mono({}));
  ExpectAll(Left(16), 0.0f);
  EXPECT_EQ(mixer.VoiceCount(s), 0);
}

}  // namespace
}  // namespace engine::audio
