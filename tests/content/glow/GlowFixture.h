#pragma once
// The glow games over the baked assets and their real templates: the game kit's world and
// recording frame, the plugin object (sounds, touch blocker, asset loader, event system)
// and a main camera where the game screen has one. Clips can be swapped for silent tones of
// known length, so a test can tell which one is playing.
#include <string>

#include "app/games/glow/GlowColoringHandler.h"
#include "app/plugin/PluginManager.h"
#include "content/games/glow/GlowGames.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Services.h"
#include "engine/render/Camera.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Graphic.h"
#include "tests/kit/PluginGameTest.h"

namespace glowtest {

using gametest::Clip;
using gametest::Tone;

class GlowTest : public gametest::PluginGameTest {
 protected:
  static constexpr int kScreenW = 540, kScreenH = 960;
  engine::Camera* camera = nullptr;

  void BeforePlugin(engine::AssetCatalog& catalog) override { content::games::glow::RegisterTemplates(catalog); }
  void SetUp() override {
    PluginGameTest::SetUp();
    auto* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = 7.68f;
    engine::platform::Services::Display().SetSize(kScreenW, kScreenH);
    engine::Input::SetScreenSize(kScreenW, kScreenH);
    tw.Step(10);  // the plugin's handlers start
  }

  // The screen pixel (origin bottom left) over world point (x, y).
  engine::Vec2 Screen(float x, float y) const {
    engine::Vec3 p = camera->WorldToScreenPoint({x, y, 0});
    return {p.x, p.y};
  }
  // A finger drawing through world points, one frame each, then lifting.
  void Stroke(std::initializer_list<engine::Vec2> world) {
    bool first = true;
    for (engine::Vec2 p : world) {
      if (first)
        engine::Input::InjectDown(0, Screen(p.x, p.y));
      else
        engine::Input::InjectMove(0, Screen(p.x, p.y));
      first = false;
      tw.Step();
    }
    engine::Input::InjectUp(0);
    tw.Step();
  }
  // The clip the plugin's sound source is playing now (the last one started), if any.
  bool SoundPlaying() const {
    auto sources = facade->gameObject().GetComponents<engine::AudioSource>();
    return sources.size() > 1 && sources[1]->isPlaying();
  }
};

}  // namespace glowtest
