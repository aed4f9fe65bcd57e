#pragma once
// A headless world for the phone games: fresh stored switches, the games' sound manager,
// clips of known lengths (so call timings can be predicted to the frame) and helpers to
// read when something happened from the captured log.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"

namespace phonetest {

using Clip = std::shared_ptr<const engine::audio::AudioClip>;

inline Clip Tone(const std::string& name, double seconds) {
  constexpr int kRate = 8000;
  return engine::audio::AudioClip::FromSamples(
      name, std::vector<float>(static_cast<size_t>(kRate * seconds), 0.1f), 1, kRate);
}

inline std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 64, 64});
  sprite->name = name;
  return sprite;
}

inline engine::RectTransform* RectUnder(engine::Transform& parent, const std::string& name) {
  return static_cast<engine::RectTransform*>(&engine::GameObject::Create(name, &parent, true)->transform());
}

class PhoneGameTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = engine::testing::TestWorld::kFrame;

  std::filesystem::path data =
      std::filesystem::temp_directory_path() / ("wendrix-phone-" + std::to_string(::getpid()));
  engine::testing::TestWorld tw{20240611};
  SoundManager* sounds = nullptr;

  void SetUp() override {
    std::filesystem::remove_all(data);
    auto folders = std::make_unique<engine::platform::AppFolders>();
    folders->SetPersistentDataPath(data);
    engine::platform::Services::Install(std::move(folders));
    engine::PlayerPrefs::Reopen();
    auto* go = engine::GameObject::Create("SoundManager");
    go->AddComponent<engine::AudioSource>();
    sounds = go->AddComponent<SoundManager>();
  }
  void TearDown() override {
    engine::platform::Services::Reset();
    engine::PlayerPrefs::Reopen();
    std::filesystem::remove_all(data);
  }

  static void SetSounds(bool on) {
    VedeZerEdodoz::SavedPrefsHandler::SetPrefValue(VedeZerEdodoz::PrefsAttribute::SoundsStatus, on);
  }

  // Game time of the first log line containing `text` written at or after `since`, or -1.
  double TimeOf(const std::string& text, double since = 0) {
    for (const auto& line : tw.log().lines())
      if (line.time >= since - 1e-9 && line.text.find(text) != std::string::npos) return line.time;
    return -1;
  }
  int CountSince(const std::string& text, double since) {
    int n = 0;
    for (const auto& line : tw.log().lines())
      if (line.time >= since - 1e-9 && line.text.find(text) != std::string::npos) ++n;
    return n;
  }
  // Whether one of the sound manager's sources is playing this clip now.
  bool Playing(const Clip& clip) const {
    for (auto* source : sounds->gameObject().GetComponents<engine::AudioSource>())
      if (source->clip() == clip && source->isPlaying() && source != sounds->bgSource()) return true;
    return false;
  }
  bool MusicPlaying() const { return sounds->bgSource() && sounds->bgSource()->isPlaying(); }

  // Steps frames until `done` holds; false if `maxSeconds` pass first.
  bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
    double end = tw.time() + maxSeconds;
    while (!done()) {
      if (tw.time() > end) return false;
      tw.Step();
    }
    return true;
  }
};

}  // namespace phonetest
