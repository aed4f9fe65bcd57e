/*
 * Builds the small scenes that the render tests draw and puts a device under the render system. A
 * device has to be installed before SolidSprite is called, because the sprite's texture is made on
 * it. Cameras and sprites enter the world as ordinary game objects and are drawn when the test
 * steps that world.
 */
#include "SceneTestSupport.h"

#include "../RenderTestSupport.h"

namespace engine::scene_testing {

Camera* SceneTest::AddCamera(float orthographicSize, Color background, const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->SetTag("MainCamera");
  go->transform().SetPosition({0, 0, -10});
  auto* camera = go->AddComponent<Camera>();
  camera->orthographicSize = orthographicSize;
  camera->backgroundColor = background;
  return camera;
}

// The last argument is pixels per unit: 4 pixels over 1 unit give 4, and 30 pixels over 3 units
// give 10. The units must not be zero.
std::shared_ptr<Sprite> SceneTest::SolidSprite(Color color, float units, int pixels) {
  gpu::Image image(pixels, pixels, gpu::Pixel::FromColor(color));
  auto texture = device().CreateTexture(image, {gpu::TextureFilter::Point, gpu::TextureWrap::Clamp});
  return Sprite::Create(texture, {}, {0.5f, 0.5f}, static_cast<float>(pixels) / units);
}

SpriteRenderer* SceneTest::AddSprite(const std::string& name, std::shared_ptr<Sprite> sprite, Vec3 position,
                                     Color tint) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition(position);
  auto* r = go->AddComponent<SpriteRenderer>();
  r->SetSprite(std::move(sprite));
  r->SetColor(tint);
  return r;
}

void NullSceneTest::UseNullDevice(int width, int height) {
  gpu::DeviceOptions options;
  options.backend = gpu::Backend::Null;
  options.width = width;
  options.height = height;
  std::shared_ptr<gpu::NullDevice> device = gpu::NullDevice::Create(options);
  // A plain pointer that does not keep the device alive: it is good only while the render system
  // holds the device.
  _null = device.get();
  render.SetDevice(device);
}

void GlSceneTest::SetUp() {
  gpu::Device* gl = gpu::testing::SharedGlDevice();
  if (!gl) GTEST_SKIP() << "No OpenGL context could be created (SDL offscreen/EGL on Mesa expected)";
  // The program owns the device; the render system only borrows it.
  render.SetDevice(std::shared_ptr<gpu::Device>(std::shared_ptr<void>(), gl));
  // Other tests draw on this same device, so a render target or counts they left would carry over
  // into this one.
  gl->SetRenderTarget(nullptr);
  gl->ResetStats();
}

}  // namespace engine::scene_testing
