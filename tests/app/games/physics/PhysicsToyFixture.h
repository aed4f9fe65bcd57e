#pragma once
// The physics toys' tests stand on the game test kit, with a main camera of the games'
// size and the plugin's facade (its sound player and touch blocker), so the sounds the
// toys play through the facade and the touches a hub blocks can be seen.
#include "app/plugin/PluginManager.h"
#include "app/plugin/TouchBlockHandler.h"
#include "app/plugin/audio/AudioHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "tests/kit/GameTest.h"

namespace physicstest {

using gametest::Clip;
using gametest::Picture;
using gametest::Tone;

class PhysicsToyTest : public gametest::GameTest {
 protected:
  engine::Camera* camera = nullptr;
  VedeZerEdodoz::AudioHandler* audio = nullptr;

  void SetUp() override {
    GameTest::SetUp();
    auto* cam = engine::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.68f;
    auto* plugin = engine::GameObject::Create("PluginManager");
    plugin->AddComponent<engine::AudioSource>();
    plugin->AddComponent<engine::AudioSource>();
    audio = plugin->AddComponent<VedeZerEdodoz::AudioHandler>();
    auto* blocker = plugin->AddComponent<VedeZerEdodoz::TouchBlockHandler>();
    blocker->touchBlockPanel = engine::GameObject::Create("TouchBlock", &plugin->transform());
    plugin->AddComponent<VedeZerEdodoz::PluginManager>();
    tw.Step();
  }
  void TearDown() override {
    engine::Input::InjectUp(0);
    GameTest::TearDown();
  }

  // Whether the facade's effects source is sounding something now.
  bool FacadeSounding() const { return audio->soundsSource() && audio->soundsSource()->isPlaying(); }
  // Lets every facade sound so far die away.
  void Hush() { tw.StepSeconds(1.0f); }
  bool TouchBlocked() const {
    auto* facade = VedeZerEdodoz::PluginManager::Instance();
    return facade && facade->IsTouchBlockEnabled();
  }

  engine::Vec2 ScreenOf(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  static engine::PointerEventData Pointer() { return engine::PointerEventData{}; }
};

}  // namespace physicstest
