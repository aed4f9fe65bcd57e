// Device mode through SDL's dummy driver, which pulls frames like a sound card would.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/audio/Mixer.h"
#include "tests/engine/audio/AudioTestSupport.h"

namespace engine::audio {
namespace {

using namespace std::chrono_literals;

// Polls for up to two seconds: the device thread runs on its own schedule.
template <typename Condition>
bool WaitFor(Condition done) {
  auto deadline = std::chrono::steady_clock::now() + 2s;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

class AudioDeviceMixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Run directly (outside ctest) the test must still not reach for a real sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
  Mixer mixer;
};

TEST_F(AudioDeviceMixer, OpensOnTheDummyDriverAndConsumesAudio) {
  ASSERT_TRUE(mixer.OpenDevice());
  EXPECT_EQ(mixer.Mode(), ClockMode::Device);
  AudioSourceId s = mixer.CreateSource();
  mixer.SetClip(s, test::Constant(30.0, 0.2f));
  mixer.Play(s);
  EXPECT_TRUE(WaitFor([&] { return mixer.FramesMixed() > 0 && mixer.Time(s) > 0.0; }));
  // The device owns the clock now: game time handed to Advance changes nothing.
  double before = mixer.Time(s);
  mixer.Advance(100.0);
  EXPECT_TRUE(mixer.IsPlaying(s));
  EXPECT_LT(mixer.Time(s) - before, 10.0);
}

TEST_F(AudioDeviceMixer, ShortClipEndsByWhatTheDeviceConsumed) {
  ASSERT_TRUE(mixer.OpenDevice());
  AudioSourceId s = mixer.CreateSource();
  std::uint64_t start = mixer.FramesMixed();
  mixer.PlayOneShot(s, test::Constant(0.05, 0.2f));
  EXPECT_TRUE(WaitFor([&] { return !mixer.IsPlaying(s); }));
  EXPECT_GE(mixer.FramesMixed() - start, 2400u);  // 0.05 s at 48 kHz
}

TEST_F(AudioDeviceMixer, ClosingReturnsToTheHeadlessClock) {
  ASSERT_TRUE(mixer.OpenDevice());
  mixer.CloseDevice();
  EXPECT_EQ(mixer.Mode(), ClockMode::Headless);
  AudioSourceId s = mixer.CreateSource();
  mixer.SetClip(s, test::Constant(1.2, 0.2f));
  mixer.Play(s);
  mixer.Advance(0.5);
  EXPECT_NEAR(mixer.Time(s), 0.5, 1e-9);
}

}  // namespace
}  // namespace engine::audio
