// Cameras: points between world, viewport and screen, the main camera, resizes.
#include "SceneTestSupport.h"

namespace engine::scene_testing {
namespace {

// Checks how a camera converts points between world, viewport and screen, which camera counts as
// the main one, and what a window resize changes. The mapping tests convert points whose pixels
// are worked out by hand, or convert there and back, and compare through this helper. It checks
// the axes one by one, so a failure shows the axis as well as the step. The z of a screen point
// carries the distance in front of the camera, and the way back to the world needs it.
void ExpectNear(Vec3 got, Vec3 want, float tolerance, const std::string& what) {
  EXPECT_NEAR(got.x, want.x, tolerance) << what;
  EXPECT_NEAR(got.y, want.y, tolerance) << what;
  EXPECT_NEAR(got.z, want.z, tolerance) << what;
}

class CameraPoints : public NullSceneTest {};

// The games' camera: half height 7.68 on a 1080 x 1920 portrait screen, 125 px a unit.
TEST_F(CameraPoints, GameCameraMapsWorldToScreenPixelsAndBack) {
  Camera* camera = AddCamera(7.68f);
  struct Case {
    Vec3 world, screen;
  } cases[] = {
      {{0, 7.68f, 0}, {540, 1920, 10}},  // top centre
      {{0, -7.68f, 0}, {540, 0, 10}},    // bottom centre
      {{0, 0, 0}, {540, 960, 10}},       // centre
      {{4.32f, 0, 0}, {1080, 960, 10}},  // right edge: 7.68 * 1080 / 1920
      {{-2, 3, 5}, {290, 1335, 15}},     // depth is the distance in front of the camera
  };
  // The last case worked through: 1920 / (2 * 7.68) = 125 px a unit, so x = 540 - 2 * 125 = 290, y
  // = 960 + 3 * 125 = 1335, and z = 5 - (-10) = 15.
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 0.05f, "to screen");
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world, 1e-3f, "to world");
  }
  ExpectNear(camera->WorldToViewportPoint({0, 7.68f, 0}), {0.5f, 1, 10}, 1e-5f, "to viewport");
  ExpectNear(camera->ScreenToViewportPoint({270, 480, 0}), {0.25f, 0.25f, 0}, 1e-5f, "screen to viewport");
}

TEST_F(CameraPoints, ViewportRectAndMovedCameraShiftTheMapping) {
  Camera* camera = AddCamera(5);
  camera->rect = {0.5f, 0, 0.5f, 1};  // the right half of the screen: aspect 540 / 1920
  camera->transform().SetPosition({3, 1, -10});
  EXPECT_NEAR(camera->aspect(), 540.0f / 1920.0f, 1e-5f);
  // The viewport runs from x = 540 to 1080, so its centre is at 810. Half its width is 5 * 540 /
  // 1920 = 1.41 units, which puts its left edge at 3 - 1.41 = 1.59.
  ExpectNear(camera->WorldToScreenPoint({3, 1, 0}), {810, 960, 10}, 0.05f, "camera centre");
  ExpectNear(camera->ScreenToWorldPoint({540, 1920, 10}), {3 - 5 * 540.0f / 1920.0f, 6, 0}, 1e-3f,
             "top left of the viewport");
}

TEST_F(CameraPoints, PerspectiveRayThroughAScreenPointPassesThroughTheWorldPoint) {
  Camera* camera = AddCamera(5);
  camera->orthographic = false;
  camera->fieldOfView = 50;
  camera->transform().SetPosition({1, 2, -8});
  camera->transform().SetEulerAngles({10, -15, 0});
  for (Vec3 p : {Vec3{0, 0, 0}, Vec3{2, -1, 3}, Vec3{-1.5f, 2.5f, 1}}) {
    Vec3 screen = camera->WorldToScreenPoint(p);
    ExpectNear(camera->ScreenToWorldPoint(screen), p, 1e-3f, "round trip");
    Ray ray = camera->ScreenPointToRay(screen);
    // The distance along the ray to the point on it nearest p, given a unit direction; that point
    // must then be p itself.
    float along = Vec3::Dot(p - ray.origin, ray.direction);
    EXPECT_GT(along, 0);
    EXPECT_LT(Vec3::Distance(ray.GetPoint(along), p), 1e-3f);
  }
}

TEST_F(CameraPoints, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  Camera* untagged = AddCamera(5, Color::Black(), "Untagged");
  // This camera was added first, so only its tag can rule it out.
  untagged->gameObject().SetTag("Untagged");
  Camera* first = AddCamera(5, Color::Black(), "First");
  Camera* second = AddCamera(5, Color::Black(), "Second");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraPoints, WindowResizeReachesCamerasAndIsAnnounced) {
  Camera* camera = AddCamera(7.68f);
  std::vector<std::pair<int, int>> sizes;
  render.resized.Add([&](int w, int h) { sizes.push_back({w, h}); });
  // A step at the starting size must announce nothing, since sizes may hold just the one later
  // change.
  tw.Step();
  null().SetFrameSize(1920, 1080);
  tw.Step();
  EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{1920, 1080}}));
  EXPECT_NEAR(camera->aspect(), 1920.0f / 1080.0f, 1e-5f);
  ExpectNear(camera->WorldToScreenPoint({0, 7.68f, 0}), {960, 1080, 10}, 0.05f, "top centre after resize");
}

}  // namespace
}  // namespace engine::scene_testing
