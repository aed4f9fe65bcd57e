#pragma once
// A headless world with a render system: on the null device (logic, draw records) or on
// the test program's shared OpenGL device (pixels; a 64 x 64 window, skipped without GL).
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/null/NullDevice.h"
#include "engine/testing/TestWorld.h"

namespace engine::scene_testing {

class SceneTest : public ::testing::Test {
 protected:
  engine::testing::TestWorld tw;
  RenderSystem& render = tw.world().GetSystem<RenderSystem>();

  gpu::Device& device() { return *render.device(); }
  // A camera at z = -10 looking down +z; tagged "MainCamera".
  Camera* AddCamera(float orthographicSize, Color background = Color::Black(),
                    const std::string& name = "Camera");
  // A sprite of one flat colour, `units` world units square.
  std::shared_ptr<Sprite> SolidSprite(Color color, float units = 1, int pixels = 4);
  SpriteRenderer* AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 position,
                            Color tint = Color::White());
};

// The null device, with a frame of the size given.
class NullSceneTest : public SceneTest {
 protected:
  void UseNullDevice(int width, int height);
  void SetUp() override { UseNullDevice(1080, 1920); }
  gpu::NullDevice& null() { return *_null; }

 private:
  gpu::NullDevice* _null = nullptr;
};

// The shared OpenGL device: its window is 64 x 64 pixels; a camera of orthographic size 4
// makes 8 pixels a world unit, with world (0, 0) at pixel (32, 32).
class GlSceneTest : public SceneTest {
 protected:
  static constexpr int kSize = 64;
  void SetUp() override;
  // The window's picture of the frame just rendered.
  gpu::Image Frame() { return render.CaptureFrame(); }
};

}  // namespace engine::scene_testing
