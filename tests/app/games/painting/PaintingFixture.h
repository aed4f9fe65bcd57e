#pragma once
// The painting engine on the null device: a 540 x 960 screen, the game camera (half
// height 7.68, at the origin), a render camera of half height 1, and paintable parts
// with 64 x 64 paint layers whose pixels the null device keeps, so fills and clears can
// be read back and brush draws are recorded.
#include <memory>
#include <string>

#include "app/games/painting/BrushController.h"
#include "app/games/painting/HistoryController.h"
#include "app/games/painting/InputController.h"
#include "app/games/painting/LevelInfo.h"
#include "app/games/painting/Paintable.h"
#include "app/games/painting/PaintableScreenshot.h"
#include "app/games/painting/RenderingController.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "tests/kit/GameTest.h"

namespace paintingtest {

using namespace PaintingGame;

class PaintingTest : public gametest::GameTest {
 protected:
  engine::gpu::NullDevice* device = nullptr;
  InputController* input = nullptr;
  RenderingController* rendering = nullptr;
  BrushController* brush = nullptr;
  HistoryController* history = nullptr;

  void SetUp() override {
    GameTest::SetUp();
    engine::gpu::DeviceOptions options;
    options.backend = engine::gpu::Backend::Null;
    options.width = 540;
    options.height = 960;
    auto null = engine::gpu::NullDevice::Create(options);
    device = null.get();
    tw.world().GetSystem<engine::RenderSystem>().SetDevice(std::move(null));
    engine::GameObject* camGo = engine::GameObject::Create("Main Camera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    camGo->AddComponent<engine::Camera>()->orthographicSize = 7.68f;

    engine::GameObject* renderGo = engine::GameObject::Create("RenderCamera");
    auto* renderCam = renderGo->AddComponent<engine::Camera>();
    renderCam->orthographicSize = 1;
    renderCam->SetEnabled(false);
    input = renderGo->AddComponent<InputController>();
    input->steps = 10;
    rendering = renderGo->AddComponent<RenderingController>();
    engine::GameObject* brushGo = engine::GameObject::Create("Brush");
    brush = brushGo->AddComponent<BrushController>();
    brush->SetBrushTexture(TipSprite());
    history = brushGo->AddComponent<HistoryController>();
    rendering->inputController = input;
    rendering->brushController = brush;
    brush->inputController = input;
    history->inputController = input;
  }
  void TearDown() override {
    PaintableScreenshot::frame.reset();
    LevelInfo::Reset();
    GameTest::TearDown();
  }

  static std::shared_ptr<engine::Sprite> TipSprite() {
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 128, 128}, {0.5f, 0.5f}, 64);
    sprite->name = "Tip";
    return sprite;
  }

  // A part of `pixels` square at 32 pixels a unit (64: two world units), centred at `at`.
  Paintable* Part(const std::string& name, engine::Vec3 at, int pixels = 64) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform().SetPosition(at);
    auto sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, static_cast<float>(pixels), static_cast<float>(pixels)},
                                         {0.5f, 0.5f}, 32);
    sprite->name = name;
    go->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
    return go->AddComponent<Paintable>();
  }

  // The screen pixel (origin bottom left) of a world point.
  engine::Vec2 Screen(engine::Vec3 world) {
    engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  // One press on `part` at its centre, drawn at once.
  void Press(Paintable* part) {
    input->PointerDown(Screen(part->transform().position()), ~0);
    rendering->DrawQueuedPoints();
    input->PointerUp();
  }

  engine::gpu::Pixel PixelOf(Paintable* part, int x, int y) { return part->Buffer()->ReadPixels().At(x, y); }
  bool Uniform(Paintable* part, engine::gpu::Pixel p) {
    engine::gpu::Image image = part->Buffer()->ReadPixels();
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x)
        if (!(image.At(x, y) == p)) return false;
    return true;
  }
  // The brush draws made into `part`'s layer since the frame began.
  std::vector<engine::gpu::DrawRecord> DrawsInto(Paintable* part) {
    std::vector<engine::gpu::DrawRecord> out;
    for (const auto& d : device->Draws())
      if (d.targetId == part->Buffer()->target()->Id()) out.push_back(d);
    return out;
  }
};

}  // namespace paintingtest
