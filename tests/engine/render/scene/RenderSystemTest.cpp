// The render system's pass over the scene: who gets drawn, in what order, and what
// happens when a renderer fails.
#include <stdexcept>

#include "SceneTestSupport.h"

namespace engine::scene_testing {
namespace {

// Writes its name into a shared list when drawn; the canvas stand-in draws in screen space.
class Probe : public Renderer {
 public:
  std::vector<std::string>* drawn = nullptr;
  Space where = Space::World;
  bool fails = false;
  const Camera* lastCamera = nullptr;
  Mat4 lastViewProjection;
  Space space() const override { return where; }
  bool GetWorldBounds(Bounds& out) const override {
    out = Bounds(transform().position(), {1, 1, 0});
    return true;
  }
  void Draw(RenderContext& ctx) override {
    if (fails) throw std::runtime_error("broken brush");
    lastCamera = ctx.camera;
    lastViewProjection = ctx.viewProjection;
    drawn->push_back(name());
  }
};

class RenderPass : public NullSceneTest {
 protected:
  Probe* AddProbe(const std::string& name, Vec3 position = {}, int order = 0) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    auto* p = go->AddComponent<Probe>();
    p->drawn = &drawn;
    p->SetSortingOrder(order);
    return p;
  }
  std::vector<std::string> drawn;
};

TEST_F(RenderPass, OnlyVisibleEnabledRenderersOnTheCamerasLayersAreDrawn) {
  Camera* camera = AddCamera(7.68f);
  camera->cullingMask = ~(1 << 5);
  AddProbe("Shown");
  AddProbe("FarAway", {20, 0, 0});
  AddProbe("HiddenLayer")->gameObject().SetLayer(5);
  AddProbe("Disabled")->SetEnabled(false);
  AddProbe("Inactive")->gameObject().SetActive(false);
  Probe* edge = AddProbe("Edge", {4.6f, 0, 0});  // half a unit wide: pokes in past 4.32
  tw.Step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"Shown", "Edge"}));
  EXPECT_EQ(render.lastFrameCounts().culled, 1);
  EXPECT_TRUE(edge->isVisible());
  edge->transform().SetPosition({6, 0, 0});
  tw.Step();
  EXPECT_FALSE(edge->isVisible());
}

TEST_F(RenderPass, CamerasDrawByDepthAndScreenOverlaysComeLastInOrder) {
  Camera* late = AddCamera(5, Color::Black(), "Late");
  late->depth = 2;
  late->clearFlags = CameraClearFlags::Depth;
  Camera* early = AddCamera(5, Color::Black(), "Early");
  early->depth = -1;
  AddProbe("World");
  Probe* top = AddProbe("CanvasTop", {}, 10);
  Probe* bottom = AddProbe("CanvasBottom", {}, -3);
  for (Probe* p : {top, bottom}) p->where = Renderer::Space::ScreenOverlay;
  tw.Step();
  EXPECT_EQ(drawn, (std::vector<std::string>{"World", "World", "CanvasBottom", "CanvasTop"}));
  EXPECT_EQ(top->lastCamera, nullptr);
  // Overlays draw in window pixels: (1080, 1920) is the top-right corner.
  Vec3 corner = top->lastViewProjection.MultiplyPoint({1080, 1920, 0});
  EXPECT_NEAR(corner.x, 1, 1e-5f);
  EXPECT_NEAR(corner.y, 1, 1e-5f);
  // The early camera clears to its colour; the late one keeps what was drawn.
  EXPECT_EQ(null().LastFrameStats().clears, 3);  // early colour, late depth, overlay stencil
}

TEST_F(RenderPass, OverlayCamerasDrawOnlyInTheirBaseCamerasStack) {
  Camera* base = AddCamera(5);
  Camera* overlay = AddCamera(5, Color::Black(), "Overlay");
  overlay->renderType = CameraRenderType::Overlay;
  AddProbe("Thing");
  tw.Step();
  EXPECT_EQ(drawn.size(), 1u);
  base->cameraStack.push_back(overlay);
  drawn.clear();
  tw.Step();
  EXPECT_EQ(drawn.size(), 2u);
  EXPECT_EQ(render.lastFrameCounts().cameras, 2);
}

TEST_F(RenderPass, ARendererThatThrowsIsLoggedOnceAndTheOthersStillDraw) {
  AddCamera(5);
  AddProbe("Before", {}, -1);
  AddProbe("Broken")->fails = true;
  AddProbe("After", {}, 1);
  tw.Step(3);
  EXPECT_EQ(drawn, (std::vector<std::string>{"Before", "After", "Before", "After", "Before", "After"}));
  EXPECT_EQ(tw.log().Count("on Broken failed to draw: broken brush"), 1);
}

TEST_F(RenderPass, WithoutADeviceNothingIsDrawnAndScreenshotsFailWithALogLine) {
  render.SetDevice(nullptr);
  AddCamera(7.68f);
  AddProbe("Thing");
  tw.Step();
  EXPECT_TRUE(drawn.empty());
  EXPECT_FALSE(render.Screenshot("/tmp/never-written.png"));
  EXPECT_TRUE(tw.log().Contains("no graphics device"));
  EXPECT_EQ(RenderSystem::CurrentFrameSize(), (PixelSize{1080, 1920}));
}

}  // namespace
}  // namespace engine::scene_testing
