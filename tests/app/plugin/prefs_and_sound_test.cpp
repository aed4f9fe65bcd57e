#include <gtest/gtest.h>

#include <filesystem>

#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/core/Scene.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"

using namespace VedeZerEdodoz;
using engine::PlayerPrefs;
namespace fs = std::filesystem;

namespace {
// A fresh data folder per test, so "first run" means a first run.
struct FreshPrefs : ::testing::Test {
  // The process id in the name keeps test processes running side by side from sharing a folder.
  fs::path root = fs::temp_directory_path() / ("wendrix-prefs-" + std::to_string(::getpid()));
  engine::testing::TestWorld tw;
  void SetUp() override {
    fs::remove_all(root);
    auto folders = std::make_unique<engine::platform::AppFolders>();
    folders->SetPersistentDataPath(root);
    engine::platform::Services::Install(std::move(folders));
    // Reopening has to follow the folder's installation, otherwise the preferences would still
    // reflect the earlier location.
    PlayerPrefs::Reopen();
  }
  void TearDown() override {
    // The preferences are moved off the test folder before it is deleted.
    engine::platform::Services::Reset();
    PlayerPrefs::Reopen();
    fs::remove_all(root);
  }
  // Makes a one-channel clip of constant samples at 48000 per second, so Clip(0.5f) holds 24000
  // samples and lasts half a second.
  std::shared_ptr<const engine::audio::AudioClip> Clip(float seconds) {
    return engine::audio::AudioClip::FromSamples("c", std::vector<float>(size_t(48000 * seconds), 0.2f), 1, 48000);
  }
};
}  // namespace

TEST_F(FreshPrefs, FirstReadOfASwitchStoresItOnAndSaves) {
  // This has to come before GetStatus, because reading a switch that is absent writes it.
  EXPECT_FALSE(SavedPrefsHandler::HasKey("music"));
  EXPECT_TRUE(SavedPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  EXPECT_TRUE(SavedPrefsHandler::HasKey("music"));
  PlayerPrefs::Reopen();  // saved at once: a restart still sees it
  // The default of -1 tells a missing key apart from a stored 0 or 1.
  EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 1);

  SavedPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, false);
  GameConstants::SetSoundStatus(false);
  EXPECT_FALSE(SavedPrefsHandler::GetStatus(PrefsAttribute::SoundsStatus));
  EXPECT_EQ(PlayerPrefs::GetInt("MySoundStatus", -1), 0);
  PlayerPrefs::SetInt("music", 7);  // anything but 1 reads as off
  EXPECT_FALSE(SavedPrefsHandler::GetStatus(PrefsAttribute::MusicStatus));
  // Unlike the switches, a plain bool that was never stored reads as false.
  EXPECT_FALSE(SavedPrefsHandler::GetBool("never-stored"));
}

TEST_F(FreshPrefs, SoundManagerEffectsObeyTheSwitchButVoicesDoNot) {
  auto* go = engine::GameObject::Create("SoundManager");
  go->AddComponent<engine::AudioSource>();
  auto* sm = go->AddComponent<SoundManager>();
  ASSERT_EQ(SoundManager::Instance(), sm);
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, false);

  // A Ref turns false once its target is destroyed, so the later checks can ask whether the source
  // still exists without touching a dead pointer.
  engine::Ref<engine::AudioSource> effect = sm->PlaySound(Clip(0.5f));
  engine::Ref<engine::AudioSource> voice = sm->PlaySound_Voice(Clip(0.5f));
  // With sounds off an effect is still created and returned, only at volume 0, so callers get a
  // usable source either way.
  EXPECT_FLOAT_EQ(effect->volume(), 0);
  EXPECT_FLOAT_EQ(voice->volume(), 1);
  EXPECT_TRUE(voice->isPlaying());

  tw.StepSeconds(0.6f);  // both fell silent and removed themselves
  EXPECT_FALSE(effect);
  EXPECT_FALSE(voice);

  engine::Ref<engine::AudioSource> looped = sm->PlaySound(Clip(0.2f));
  looped->SetLoop(true);
  looped->Play();
  // One second is five lengths of the 0.2 s clip, so a source that ignored its loop flag would be
  // gone by now.
  tw.StepSeconds(1);
  ASSERT_TRUE(looped);
  looped->Stop();
  tw.Step();
  EXPECT_FALSE(looped);  // gone within a frame of being stopped

  // A second manager gives way to the first: its whole object is destroyed by the next step and
  // Instance keeps its value.
  auto* copy = engine::GameObject::Create("Copy")->AddComponent<SoundManager>();
  engine::Ref<engine::GameObject> copyObj = &copy->gameObject();
  tw.Step();
  EXPECT_FALSE(copyObj);
  EXPECT_EQ(SoundManager::Instance(), sm);
}

TEST_F(FreshPrefs, GamesMusicLoopsAtTheStoredVolume) {
  auto* go = engine::GameObject::Create("SoundManager");
  go->AddComponent<engine::AudioSource>();
  auto* sm = go->AddComponent<SoundManager>();
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, false);
  sm->PlayBgMusic(Clip(0.3f));
  EXPECT_TRUE(sm->bgSource()->loop());
  EXPECT_FLOAT_EQ(sm->bgSource()->volume(), 0);
  tw.StepSeconds(1);
  // Music that is switched off runs on silently at volume 0, and the 0.3 s clip must have looped
  // to be playing after a second.
  EXPECT_TRUE(sm->bgSource()->isPlaying());
  sm->PauseBgMusic();
  EXPECT_FALSE(sm->bgSource()->isPlaying());
  sm->ResumeBgMusic();
  EXPECT_TRUE(sm->bgSource()->isPlaying());
}

TEST_F(FreshPrefs, GamesMusicFollowsTheMusicSwitchWhilePlaying) {
  auto* go = engine::GameObject::Create("SoundManager");
  go->AddComponent<engine::AudioSource>();
  auto* sm = go->AddComponent<SoundManager>();
  sm->PlayBgMusic(Clip(0.3f));
  EXPECT_FLOAT_EQ(sm->bgSource()->volume(), 1);
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, false);
  // No step lies between the switch and this check, so the volume has to change within
  // SetPrefValue itself.
  EXPECT_FLOAT_EQ(sm->bgSource()->volume(), 0);
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::SoundsStatus, true);  // the other switch leaves it alone
  EXPECT_FLOAT_EQ(sm->bgSource()->volume(), 0);
  SavedPrefsHandler::SetPrefValue(PrefsAttribute::MusicStatus, true);
  EXPECT_FLOAT_EQ(sm->bgSource()->volume(), 1);
}

// The games' player outlives every screen, so what a game left playing on it (its music,
// an effect set looping when the game ended mid-ring) would go on sounding, and holding
// its decoded clip, on the home screen and after.
TEST_F(FreshPrefs, LeavingAScreenEndsItsMusicAndLoopingEffectsAndLetsGoOfTheirClips) {
  engine::SceneManager::Register(3, "GameScreen", [](engine::Scene&) {});
  auto* go = engine::GameObject::Create("SoundManager");
  go->AddComponent<engine::AudioSource>();
  auto* sm = go->AddComponent<SoundManager>();
  engine::DontDestroyOnLoad(go);

  auto music = Clip(3), ring = Clip(0.2f), tap = Clip(0.5f);
  std::weak_ptr<const engine::audio::AudioClip> musicHeld = music, ringHeld = ring;
  sm->PlayBgMusic(std::move(music));
  engine::Ref<engine::AudioSource> looping = sm->PlaySound(std::move(ring));
  looping->SetLoop(true);
  engine::Ref<engine::AudioSource> effect = sm->PlaySound(tap);
  tw.StepSeconds(0.3f);
  ASSERT_TRUE(looping && looping->isPlaying());

  engine::SceneManager::LoadSceneAsync(3);
  tw.Step(2);
  EXPECT_FALSE(sm->bgSource()->isPlaying());
  EXPECT_EQ(sm->bgSource()->clip(), nullptr);
  EXPECT_TRUE(musicHeld.expired());
  EXPECT_FALSE(looping);  // stopped, and gone as a stopped effect goes
  EXPECT_TRUE(ringHeld.expired());
  ASSERT_TRUE(effect);  // a short effect plays out across the change
  EXPECT_TRUE(effect->isPlaying());

  sm->PlayBgMusic(Clip(0.3f));  // the next game's music plays as before
  tw.Step();
  EXPECT_TRUE(sm->bgSource()->isPlaying());
}
