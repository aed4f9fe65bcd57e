#pragma once
// A headless run of the shell's real scenes (start-up, selection, game screen) over the
// baked assets, with fake analytics and address opening. No game templates are
// registered unless a test adds one, so every game opens the empty frame.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/AppRunState.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/AudioHandler.h"
#include "app/plugin/panels/ParentalGateHandler.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/scenes/SceneTransitionEventHandler.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/shell/CategoryManager.h"
#include "app/shell/GameScreenHandler.h"
#include "app/shell/SelectionScreenHandler.h"
#include "content/scenes/ShellScenes.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/FakeAddressOpener.h"
#include "engine/platform/FakeAnalytics.h"
#include "engine/platform/Services.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "tests/kit/DataFolder.h"

namespace shelltest {

namespace fs = std::filesystem;

struct ShellFixture : ::testing::Test {
  gametest::DataFolder data{"shell"};
  engine::testing::TestWorld tw;
  engine::platform::FakeAddressOpener* opener = nullptr;
  engine::platform::FakeAnalytics* stats = nullptr;

  void SetUp() override {
    using namespace engine;
    data.Open();
    opener = &platform::Services::Install(std::make_unique<platform::FakeAddressOpener>());
    stats = &platform::Services::Install(std::make_unique<platform::FakeAnalytics>());
    AppRunState::Reset();
    AssetCatalog::Current().LoadManifest(WENDRIX_ASSET_DIR);
    SceneManager::Register(content::scenes::kStartupSceneIndex, "StartUp",
                           content::scenes::BuildStartupScene);
    SceneManager::Register(content::scenes::kSelectionSceneIndex, "SelectionScreen",
                           content::scenes::BuildSelectionScene);
    SceneManager::Register(content::scenes::kGameSceneIndex, "GameScreen",
                           content::scenes::BuildGameScreenScene);
  }
  void TearDown() override {
    data.Close();
  }

  VedeZerEdodoz::PluginManager* facade() { return VedeZerEdodoz::PluginManager::Instance(); }

  // The plugin object and the games' sound player, as the start-up scene makes them, then
  // the selection scene straight away (the splash has its own test).
  void OpenSelectionScene(bool showHome) {
    tw.world().Instantiate(content::templates::BuildPluginObject, nullptr);
    auto* sounds = engine::GameObject::Create("SoundManager");
    sounds->AddComponent<engine::AudioSource>()->SetLoop(true);
    sounds->AddComponent<SoundManager>();
    tw.Step(10);  // the curtain's start-up pass
    VedeZerEdodoz::GameConstants::isShowHomeScreen = showHome;
    engine::SceneManager::LoadSceneAsync(content::scenes::kSelectionSceneIndex);
    tw.StepSeconds(1.5f);
  }

  // Steps frames until `done` holds; false when `seconds` pass first.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += engine::testing::TestWorld::kFrame) {
      if (done()) return true;
      tw.Step();
    }
    return done();
  }

  // A grown-up types a year of birth that passes the parental gate now on screen.
  void PassGate() {
    tw.StepSeconds(0.6f);  // the gate drops in
    auto* gate = facade()->GetComponent<VedeZerEdodoz::ParentalGateHandler>();
    for (int digit : {1, 9, 8, 0}) gate->OnButtonClicked(digit);
    tw.StepSeconds(0.6f);
  }

  bool InScene(int index) { return engine::SceneManager::GetActiveScene().buildIndex() == index; }

  template <typename T>
  T* Find(const std::string& path) {
    engine::GameObject* go = engine::GameObject::Find(path);
    return go ? go->GetComponent<T>() : nullptr;
  }

  // Clicks the button at `path` (names from a root object); a missing one fails the test.
  void Press(const std::string& path) {
    auto* button = Find<engine::Button>(path);
    if (!button) {
      ADD_FAILURE() << "no button at " << path;
      return;
    }
    button->Press();
  }

  const engine::platform::FakeAnalytics::Event* LastEvent(const std::string& name) const {
    const engine::platform::FakeAnalytics::Event* found = nullptr;
    for (const auto& e : stats->Events())
      if (e.name == name) found = &e;
    return found;
  }
};

}  // namespace shelltest
