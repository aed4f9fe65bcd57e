#pragma once
// The fireworks games' tests run their real templates over the baked pictures and
// sounds, with the plugin's facade (touch blocking, sounds, template loading) and a main
// camera like the game screen's; the frame is the kit's recording one.
#include <gtest/gtest.h>

#include <string>

#include "app/games/fireworks/FountainHandler.h"
#include "app/plugin/PluginManager.h"
#include "content/games/fireworks/FireworksGames.h"
#include "content/templates/plugin/PluginObject.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"  // the kit header needs it whole
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEventData.h"
#include "tests/kit/PluginGameTest.h"

namespace fireworkstest {

class FireworksTest : public gametest::PluginGameTest {
 protected:
  engine::Camera* camera = nullptr;

  void BeforePlugin(engine::AssetCatalog& catalog) override {
    Grundle::Fireworks::FountainGame::FountainHandler::ResetRunState();
    content::games::fireworks::RegisterTemplates(catalog);
  }
  void SetUp() override {
    PluginGameTest::SetUp();
    auto* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform().SetPosition({0, 0, -10});
    camera = eye->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.68f;
    tw.Step(2);
  }
  void TearDown() override {
    Grundle::Fireworks::FountainGame::FountainHandler::ResetRunState();
    PluginGameTest::TearDown();
  }

  static VedeZerEdodoz::PluginManager* Facade() { return VedeZerEdodoz::PluginManager::Instance(); }
  static bool TouchesBlocked() { return Facade() && Facade()->IsTouchBlockEnabled(); }

  // The facade's effects source (the second audio source of the plugin object).
  static engine::AudioSource* EffectsSource() {
    auto* facade = Facade();
    if (!facade) return nullptr;
    auto sources = facade->gameObject().GetComponents<engine::AudioSource>();
    return sources.size() > 1 ? sources[1] : nullptr;
  }
  static bool EffectPlaying() { return EffectsSource() && EffectsSource()->isPlaying(); }

  template <typename T>
  static T* Under(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* t : AllUnder(root.transform()))
      if (t->gameObject().name() == name) return t->gameObject().GetComponent<T>();
    return nullptr;
  }
  static engine::GameObject* Child(engine::GameObject& root, const std::string& name) {
    for (engine::Transform* t : AllUnder(root.transform()))
      if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
  }

  // What the event system hands a handler when a finger slides onto it.
  template <typename Handler>
  static void Enter(Handler& handler) {
    engine::PointerEventData data;
    handler.OnPointerEnter(data);
  }
  // What it hands over when a desktop mouse merely moves onto it, no button held.
  template <typename Handler>
  static void Hover(Handler& handler) {
    engine::PointerEventData data;
    data.pointerId = engine::PointerEventData::kHoverPointerId;
    handler.OnPointerEnter(data);
  }

 private:
  static std::vector<engine::Transform*> AllUnder(engine::Transform& root) {
    std::vector<engine::Transform*> out{&root};
    for (size_t i = 0; i < out.size(); ++i)
      for (engine::Transform* child : out[i]->children()) out.push_back(child);
    return out;
  }
};

}  // namespace fireworkstest
