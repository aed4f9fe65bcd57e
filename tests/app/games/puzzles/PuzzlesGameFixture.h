#pragma once
// The puzzle games on the game kit's fixture, with a main camera (the games turn the
// pointer into world points through it) and picture templates loaded from the test's
// own catalogue instead of through the app's plugin.
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "tests/kit/GameTest.h"

namespace puzzlestest {

class PuzzlesGameTest : public gametest::GameTest {
 protected:
  engine::Camera* camera = nullptr;

  void SetUp() override {
    GameTest::SetUp();
    engine::Input::SetScreenSize(540, 960);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 7.68f;
  }

  engine::Vec2 Screen(engine::Vec3 world) const {
    engine::Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
};

// Loads templates from the test world's catalogue.
template <typename Game>
class FromCatalog : public Game {
 protected:
  engine::AssetHandle LoadTemplate(const std::string& key) override {
    return engine::AssetCatalog::Current().LoadAsync(key);
  }
};

}  // namespace puzzlestest
