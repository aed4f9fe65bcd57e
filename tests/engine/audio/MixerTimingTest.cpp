// The headless clock: voices move by exactly the game time handed to Advance.
#include <gtest/gtest.h>

#include "engine/audio/Mixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::audio {
namespace {

using test::Constant;

class AudioHeadlessMixer : public ::testing::Test {
 protected:
  // Advances in frame-sized steps, the way the frame loop does.
  void Run(double seconds, double step = 1.0 / 60.0) {
    // Adding 0.5 rounds to the nearest whole step; a quotient that lands just under 72 would
    // otherwise be cut to 71. Durations that are not a multiple of the step are rounded too.
    int steps = static_cast<int>(seconds / step + 0.5);
    for (int i = 0; i < steps; ++i) mixer.Advance(step);
  }
  // Leaves the source stopped, so a test can set loop, pitch or time before Play.
  AudioSourceId SourceWith(std::shared_ptr<const AudioClip> clip) {
    AudioSourceId id = mixer.CreateSource();
    mixer.SetClip(id, std::move(clip));
    return id;
  }

  Mixer mixer;
};

TEST_F(AudioHeadlessMixer, ClipPlaysForExactlyItsLength) {
  struct Case {
    int rate;
    double step;
  };
  for (Case c : {Case{48000, 1.0 / 60}, Case{44100, 1.0 / 60}, Case{22050, 0.02}, Case{44100, 0.1}}) {
    SCOPED_TRACE("rate " + std::to_string(c.rate) + ", step " + std::to_string(c.step));
    AudioSourceId s = SourceWith(Constant(1.2, 0.1f, c.rate));
    mixer.Play(s);
    // Stops one step short of the end: 71 steps of 1/60 s, 59 of 0.02 s or 11 of 0.1 s. Rounding
    // errors from that many additions must neither end the voice early nor keep it alive after the
    // last step.
    Run(1.2 - c.step, c.step);
    EXPECT_TRUE(mixer.IsPlaying(s));
    EXPECT_NEAR(mixer.Time(s), 1.2 - c.step, 1e-6);
    mixer.Advance(c.step);
    EXPECT_FALSE(mixer.IsPlaying(s));
    // A voice that has ended reports time zero, not the clip length.
    EXPECT_EQ(mixer.Time(s), 0.0);
  }
}

TEST_F(AudioHeadlessMixer, EndsOnTheLastInstantNotBefore) {
  AudioSourceId s = SourceWith(Constant(1.2, 0.1f));
  mixer.Play(s);
  // The margin of 1e-4 s is under five samples at 48 kHz, so the end has to be right almost to the
  // sample.
  mixer.Advance(1.2 - 1e-4);
  EXPECT_TRUE(mixer.IsPlaying(s));
  mixer.Advance(1e-4);
  EXPECT_FALSE(mixer.IsPlaying(s));
}

TEST_F(AudioHeadlessMixer, LoopKeepsPlayingAndWraps) {
  AudioSourceId s = SourceWith(Constant(1.2, 0.1f, 44100));
  mixer.SetLoop(s, true);
  mixer.Play(s);
  // 3.9 s is three full passes plus 0.3 s, and Time reports only the position within the current
  // pass.
  Run(3 * 1.2 + 0.3);
  EXPECT_TRUE(mixer.IsPlaying(s));
  EXPECT_NEAR(mixer.Time(s), 0.3, 1e-6);
  mixer.SetLoop(s, false);  // the running pass is its last
  // 0.9 s of the pass remains: 53 steps leave it playing and one more ends it.
  Run(0.9 - 1.0 / 60);
  EXPECT_TRUE(mixer.IsPlaying(s));
  Run(1.0 / 60);
  EXPECT_FALSE(mixer.IsPlaying(s));
}

TEST_F(AudioHeadlessMixer, PitchScalesDurationAndClipTime) {
  struct Case {
    float pitch;
    double duration;
  };
  // The duration is 1.2 / pitch, for example 1.2 / 1.5 = 0.8 s.
  for (Case c : {Case{2.0f, 0.6}, Case{0.5f, 2.4}, Case{1.5f, 0.8}}) {
    SCOPED_TRACE("pitch " + std::to_string(c.pitch));
    AudioSourceId s = SourceWith(Constant(1.2, 0.1f));
    mixer.SetPitch(s, c.pitch);
    mixer.Play(s);
    // Time counts clip seconds rather than elapsed ones: at pitch 2, advancing 0.3 s reaches 0.6.
    mixer.Advance(c.duration / 2);
    EXPECT_NEAR(mixer.Time(s), 0.6, 1e-6);  // half the clip, whatever the pitch
    mixer.Advance(c.duration / 2 - 1e-4);
    EXPECT_TRUE(mixer.IsPlaying(s));
    mixer.Advance(1e-4);
    EXPECT_FALSE(mixer.IsPlaying(s));
  }
}

TEST_F(AudioHeadlessMixer, PauseHoldsTimeUntilUnpaused) {
  AudioSourceId s = SourceWith(Constant(1.2, 0.1f));
  mixer.Play(s);
  mixer.PlayOneShot(s, Constant(1.0, 0.1f));
  mixer.Advance(0.5);
  // At this point the clip has 0.7 s left and the one-shot 0.5 s. After UnPause, 0.5 s therefore
  // ends the one-shot and another 0.2 s ends the clip. While paused, IsPlaying is false although
  // both voices are still counted.
  mixer.Pause(s);
  EXPECT_FALSE(mixer.IsPlaying(s));
  EXPECT_TRUE(mixer.IsPaused(s));
  mixer.Advance(10.0);
  EXPECT_NEAR(mixer.Time(s), 0.5, 1e-9);
  EXPECT_EQ(mixer.VoiceCount(s), 2);  // the one-shot waited too
  mixer.UnPause(s);
  EXPECT_TRUE(mixer.IsPlaying(s));
  mixer.Advance(0.5);
  EXPECT_EQ(mixer.VoiceCount(s), 1);
  mixer.Advance(0.2);
  EXPECT_FALSE(mixer.IsPlaying(s));
}

TEST_F(AudioHeadlessMixer, OneShotsOverlapAndEndOnTheirOwn) {
  AudioSourceId s = SourceWith(Constant(1.2, 0.1f));
  mixer.Play(s);
  auto pop = Constant(0.5, 0.1f);
  // Both pops share one clip but keep their own positions: the first runs from 0 to 0.5 s, the
  // second from 0.25 to 0.75 s. The main voice ends last, at 1.2 s.
  mixer.PlayOneShot(s, pop);
  mixer.Advance(0.25);
  mixer.PlayOneShot(s, pop);
  EXPECT_EQ(mixer.VoiceCount(s), 3);
  mixer.Advance(0.25);
  EXPECT_EQ(mixer.VoiceCount(s), 2);
  EXPECT_NEAR(mixer.Time(s), 0.5, 1e-9);  // one-shots leave the main voice's time alone
  mixer.Advance(0.25);
  EXPECT_EQ(mixer.VoiceCount(s), 1);
  mixer.Advance(0.4);
  EXPECT_TRUE(mixer.IsPlaying(s));
  mixer.Advance(0.05);
  EXPECT_EQ(mixer.VoiceCount(s), 0);
}

TEST_F(AudioHeadlessMixer, OneShotAloneCountsAsPlayingAndNeverLoops) {
  AudioSourceId s = mixer.CreateSource();
  // Loop belongs to the source's main voice; a one-shot ignores it and ends after 0.3 s.
  mixer.SetLoop(s, true);
  mixer.PlayOneShot(s, Constant(0.3, 0.1f));
  EXPECT_TRUE(mixer.IsPlaying(s));
  mixer.Advance(0.3);
  EXPECT_FALSE(mixer.IsPlaying(s));
}

TEST_F(AudioHeadlessMixer, StoppingASourceEndsItsOneShotsOnly) {
  AudioSourceId a = SourceWith(Constant(1.2, 0.1f));
  AudioSourceId b = SourceWith(Constant(1.2, 0.1f));
  for (AudioSourceId s : {a, b}) {
    mixer.Play(s);
    mixer.PlayOneShot(s, Constant(1.0, 0.1f));
    mixer.PlayOneShot(s, Constant(1.0, 0.1f));
  }
  // Stop ends the main voice and both one-shots of this source, while the other keeps its three.
  mixer.Stop(a);
  EXPECT_FALSE(mixer.IsPlaying(a));
  EXPECT_EQ(mixer.VoiceCount(a), 0);
  EXPECT_EQ(mixer.VoiceCount(b), 3);
  mixer.DestroySource(b);
  // A destroyed source can still be asked about: it is not alive and has no voices.
  EXPECT_FALSE(mixer.IsAlive(b));
  EXPECT_EQ(mixer.VoiceCount(b), 0);
}

TEST_F(AudioHeadlessMixer, SeekingMovesTheEnd) {
  AudioSourceId s = SourceWith(Constant(1.2, 0.1f));
  mixer.SetTime(s, 0.9);  // while stopped: where the next Play starts
  EXPECT_NEAR(mixer.Time(s), 0.9, 1e-9);
  mixer.Play(s);
  // Starting at 0.9 leaves 0.3 s of the 1.2 s clip. Seeking to 0.2 just before the end then leaves
  // a full second.
  mixer.Advance(0.3 - 1e-4);
  EXPECT_TRUE(mixer.IsPlaying(s));
  mixer.SetTime(s, 0.2);
  mixer.Advance(1.0 - 1e-4);
  EXPECT_TRUE(mixer.IsPlaying(s));
  mixer.Advance(1e-4);
  EXPECT_FALSE(mixer.IsPlaying(s));
  mixer.Play(s);  // the earlier seek is not remembered
  EXPECT_EQ(mixer.Time(s), 0.0);
}

TEST_F(AudioHeadlessMixer, NewClipStopsTheMainVoice) {
  AudioSourceId s = SourceWith(Constant(1.2, 0.1f));
  mixer.Play(s);
  mixer.PlayOneShot(s, Constant(1.0, 0.1f));
  // Only the main voice depends on the source's clip. The one-shot plays on, which is why
  // IsPlaying stays true, and the new clip waits for a Play.
  mixer.SetClip(s, Constant(2.0, 0.1f));
  EXPECT_EQ(mixer.VoiceCount(s), 1);
  EXPECT_TRUE(mixer.IsPlaying(s));
}

TEST_F(AudioHeadlessMixer, HandlesThatNoLongerNameASourceAreIgnored) {
  AudioSourceId gone = SourceWith(Constant(1.2, 0.1f));
  mixer.DestroySource(gone);
  // The new source must not get the old handle's value, or the stale calls below would play it and
  // change its volume.
  AudioSourceId fresh = mixer.CreateSource();
  EXPECT_NE(fresh, gone);
  mixer.Play(gone);
  mixer.SetVolume(gone, 0.3f);
  EXPECT_FALSE(mixer.IsPlaying(gone));
  EXPECT_EQ(mixer.Volume(fresh), 1.0f);
  // A default-constructed id names no source.
  EXPECT_FALSE(mixer.IsPlaying(AudioSourceId{}));
}

TEST_F(AudioHeadlessMixer, PlayWithoutAClipWarns) {
  // Created before the calls because it collects only lines logged while it lives. One warning is
  // expected from each call, and an unrelated log line would also upset the count.
  test::LogCapture log;
  AudioSourceId s = mixer.CreateSource();
  mixer.Play(s);
  mixer.PlayOneShot(s, nullptr);
  EXPECT_FALSE(mixer.IsPlaying(s));
  EXPECT_EQ(log.lines.size(), 2u);
}

}  // namespace
}  // namespace engine::audio
