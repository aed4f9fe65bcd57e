/*
 * Checks the audio source component against simulated frame time, including what enabling and
 * disabling its object does to playback. Tests step a test world and ask whether the source is
 * playing, while a small helper component waits for the sound in a coroutine and notes when it
 * resumed.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/testing/TestWorld.h"

using namespace engine;

namespace {
std::shared_ptr<const audio::AudioClip> Tone(float seconds) {
  int rate = 48000;
  std::vector<float> s(static_cast<std::size_t>(seconds * rate), 0.25f);
  return audio::AudioClip::FromSamples("tone", std::move(s), 1, rate);
}

class Waiter : public Component {
 public:
  // Stays at -1 until the wait ends, far outside the tolerance checked for 1.2.
  double doneAt = -1;
  Routine WaitForSound(AudioSource* src) {
    co_await WaitFor(*src);
    doneAt = Time().time();
  }
};
}  // namespace

TEST(AudioSourceComponent, PlaysForItsClipLengthInSimulatedTimeAndStopsWhenDisabled) {
  engine::testing::TestWorld tw;
  auto* go = GameObject::Create("speaker");
  auto* src = go->AddComponent<AudioSource>();
  src->SetClip(Tone(1.2f));
  src->Play();
  auto* w = go->AddComponent<Waiter>();
  w->StartRoutine(w->WaitForSound(src));
  // At 60 steps a second, 1.2 s is 72 steps: 71 fall just short and 73 are just past.
  tw.Step(71);
  EXPECT_TRUE(src->isPlaying());
  tw.Step(2);
  EXPECT_FALSE(src->isPlaying());
  EXPECT_NEAR(w->doneAt, 1.2, 1.0 / 30);

  src->SetLoop(true);
  src->Play();
  // Two seconds run past the 1.2 s clip, so only looping can keep it playing.
  tw.StepSeconds(2);
  EXPECT_TRUE(src->isPlaying());
  go->SetActive(false);
  EXPECT_FALSE(src->isPlaying());
}

TEST(AudioSourceComponent, PlayOnAwakeStartsWhenEnabledAndRefusesWhileDisabled) {
  engine::testing::TestWorld tw;
  auto* go = GameObject::Create("speaker");
  go->SetActive(false);
  auto* src = go->AddComponent<AudioSource>();
  src->SetClip(Tone(0.5f));
  // Set before the object is activated, since activation is what acts on it.
  src->playOnAwake = true;
  src->Play();
  EXPECT_FALSE(src->isPlaying());
  EXPECT_TRUE(tw.log().Contains("disabled audio source"));
  go->SetActive(true);
  EXPECT_TRUE(src->isPlaying());
}
