#pragma once
// The test kit of every game: a headless world with fresh stored settings in a data
// folder of the process's own, the games' sound manager, the app's run state reset before
// and after each case, and a stand-in game frame that records what the game asks of it
// (upper panel, colours, back button, stars) and reveals when the test says so.
//
//   class MyGame : public gametest::GameTest {};
//   TEST_F(MyGame, Something) { auto* root = Build(content::...::BuildMyGame); Reveal(); ... }
//
// Clips and pictures of known sizes (Tone, Picture) make timings exact without the bake.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/AppRunState.h"
#include "app/games/common/GameFrame.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Sprite.h"
#include "engine/testing/TestWorld.h"
#include "tests/kit/DataFolder.h"

namespace gametest {

using Clip = std::shared_ptr<const engine::audio::AudioClip>;

// A silent clip of exactly `seconds`.
inline Clip Tone(const std::string& name, double seconds) {
  constexpr int kRate = 8000;
  return engine::audio::AudioClip::FromSamples(
      name, std::vector<float>(static_cast<size_t>(kRate * seconds), 0.1f), 1, kRate);
}

// A 64 x 64 sprite without a texture.
inline std::shared_ptr<engine::Sprite> Picture(const std::string& name) {
  auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 64, 64});
  sprite->name = name;
  return sprite;
}

inline engine::RectTransform* RectUnder(engine::Transform& parent, const std::string& name) {
  return static_cast<engine::RectTransform*>(&engine::GameObject::Create(name, &parent, true)->transform());
}

// The games' sound player, as the start-up scene makes it.
inline SoundManager* MakeSoundManager() {
  auto* go = engine::GameObject::Create("SoundManager");
  go->AddComponent<engine::AudioSource>();
  return go->AddComponent<SoundManager>();
}

// What a game asked of its frame.
struct RecordingFrame : GameFrameHost {
  std::shared_ptr<engine::Sprite> upperPanel;
  engine::Color upperPanelColour = engine::Color::White();
  engine::Color background = engine::Color::Black();
  bool backButtonVisible = true;
  int victories = 0;
  float bannerPixels = 0;  // the banner's strip the test pretends is showing
  std::vector<engine::Vec3> stars;

  void ChangeUpperPanelImage(std::shared_ptr<engine::Sprite> sprite) override { upperPanel = std::move(sprite); }
  void SetUpperPanelColor(engine::Color colour) override { upperPanelColour = colour; }
  float GetUpperPanelImageHeight() const override { return 160; }
  void SetBgColor(engine::Color colour) override { background = colour; }
  void SetBackButtonVisible(bool visible) override { backButtonVisible = visible; }
  void PlayVictory() override { ++victories; }
  void PlaceStar(engine::Vec3 position) override { stars.push_back(position); }
  float BannerStripPixels() const override { return bannerPixels; }
};

class GameTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = engine::testing::TestWorld::kFrame;

  DataFolder data{"game"};
  engine::testing::TestWorld tw{20240611};
  RecordingFrame frame;
  SoundManager* sounds = nullptr;

  void SetUp() override {
    AppRunState::Reset();
    data.Open(AssetFolder());
    sounds = MakeSoundManager();
    GameFrame::Install(&frame);
  }
  void TearDown() override {
    GameFrame::Uninstall(&frame);
    AppRunState::Reset();
    data.Close();
  }

  // Where the game's files come from: the app's default asset folder (the logic tests
  // load none), or the baked assets for tests over the real templates.
  virtual std::filesystem::path AssetFolder() const { return {}; }

  // Builds a template under `parent` (the scene root by default), wired before any Awake.
  engine::GameObject* Build(const std::function<engine::GameObject*(engine::Transform*)>& builder,
                            engine::Transform* parent = nullptr) {
    return tw.world().Instantiate(builder, parent);
  }
  // The frame's reveal ends now (the game screen's curtain has opened).
  void Reveal() { GameFrame::NotifyRevealed(); }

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
  // Whether one of the sound manager's effect sources is playing this clip now.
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

}  // namespace gametest
