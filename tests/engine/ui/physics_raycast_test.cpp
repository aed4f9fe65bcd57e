// 2D colliders take pointer events through a camera's ray caster, after the interface, in
// sprite sorting order.
#include "UiTestKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Physics2DRaycaster.h"
#include "engine/ui/PhysicsRaycaster.h"

namespace engine::uitest {
namespace {

// Puts clickable boxes in front of a camera that carries a Physics2DRaycaster, taps at world
// points turned into screen points by ScreenOf, and compares one shared log with the expected
// clicks. MakeBox gives an object its collider, sorting order and click handler, and points that
// handler at the fixture's log. A handler writes through that pointer unchecked, so it has to be
// set before the first tap. The last test reads a texture coordinate from a mesh instead.
class Tappable : public Component, public IPointerClickHandler {
 public:
  std::vector<std::string>* log = nullptr;
  void OnPointerClick(PointerEventData& e) override {
    // Rounds to the nearest unit, so a small error from the trip through screen pixels does not
    // change the text: 2.99 is logged as 3, where a bare cast would give 2.
    log->push_back(gameObject().name() + " at " + std::to_string(static_cast<int>(std::lround(e.pointerCurrentRaycast.worldPosition.x))));
  }
};

class PhysicsRaycastTest : public UiTest {
 protected:
  PhysicsRaycastTest() {
    GameObject* go = GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->transform().SetPosition({0, 0, -10});
    camera = go->AddComponent<Camera>();
    camera->orthographicSize = 7.68f;
    go->AddComponent<Physics2DRaycaster>();
  }
  GameObject* MakeBox(const std::string& name, Vec3 at, int sortingOrder) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->AddComponent<BoxCollider2D>()->SetSize({2, 2});
    go->AddComponent<SpriteRenderer>()->SetSortingOrder(sortingOrder);
    go->AddComponent<Tappable>()->log = &log;
    return go;
  }
  Vec2 ScreenOf(Vec3 world) const { return camera->WorldToScreenPoint(world).xy(); }
  Camera* camera;
  std::vector<std::string> log;
};

TEST_F(PhysicsRaycastTest, AColliderWithNoInterfaceOverItIsClicked) {
  MakeBox("Ball", {3, -2, 0}, 0);
  tw.Step();
  input.Tap(ScreenOf({3, -2, 0}));
  // The box spans x 2 to 4, so this tap misses it and must add nothing to the log.
  input.Tap(ScreenOf({-3, -2, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"Ball at 3"}));
}

TEST_F(PhysicsRaycastTest, TheHigherSortingOrderWinsWhereCollidersOverlap) {
  MakeBox("Back", {0, 0, 0}, 0);
  // Back spans x -1 to 1 and Front 0 to 2, so a tap at 0.5 hits both. Front is further from the
  // camera, at z 1, so distance alone would pick Back.
  MakeBox("Front", {1, 0, 1}, 5);
  tw.Step();
  input.Tap(ScreenOf({0.5f, 0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"Front at 1"}));
}

TEST_F(PhysicsRaycastTest, InterfaceOverAColliderTakesTheTouch) {
  MakeBox("Ball", {0, 0, 0}, 100);
  Canvas* canvas = MakeCanvas();
  MakeImage("Blocker", canvas->transform(), {}, {1080, 1920});
  tw.Step();
  input.Tap(ScreenOf({0, 0, 0}));
  EXPECT_TRUE(log.empty());
}

TEST_F(PhysicsRaycastTest, MeshHitsComeLastThroughTheHook) {
  GameObject* mesh = GameObject::Create("Mesh");
  mesh->AddComponent<Tappable>()->log = &log;
  EventSystem::SetMeshRaycaster([mesh](Vec2, std::vector<RaycastResult>& hits) {
    RaycastResult r;
    r.gameObject = mesh;
    // Nearer than the ball, which is 10 units from the camera, so the ball's win on the second tap
    // cannot come from distance.
    r.distance = 4;
    r.worldPosition = {7, 0, 0};
    hits.push_back(r);
  });
  tw.Step();
  input.Tap(ScreenOf({-5, 5, 0}));  // no collider there
  MakeBox("Ball", {0, 0, 0}, 0);
  tw.Step();
  input.Tap(ScreenOf({0, 0, 0}));
  EXPECT_EQ(log, (std::vector<std::string>{"Mesh at 7", "Ball at 0"}));
}

class TexturePicker : public Component, public IPointerDownHandler {
 public:
  // Starts outside the 0 to 1 range of texture coordinates, so an untouched value can be told from
  // a real hit.
  Vec2 uv{-1, -1};
  void OnPointerDown(PointerEventData& e) override { uv = e.pointerCurrentRaycast.textureCoord; }
};

TEST_F(PhysicsRaycastTest, AMeshUnderThePointerGetsTheTextureCoordinateHit) {
  camera->gameObject().AddComponent<PhysicsRaycaster>();
  GameObject* toy = GameObject::Create("Toy");
  toy->AddComponent<MeshFilter>()->mesh = std::make_shared<Mesh>(Mesh::Quad({-2, -2, 4, 4}));
  toy->AddComponent<MeshRenderer>();
  auto* picker = toy->AddComponent<TexturePicker>();
  MakeBox("Ball", {-1, -1, 0}, 0);  // 2D colliders come first where both are hit
  tw.Step();
  // The quad spans -2 to 2, so 1 maps to (1 + 2) / 4 = 0.75 on both axes. The ball covers only -2
  // to 0 and is missed.
  input.Tap(ScreenOf({1, 1, 0}));
  EXPECT_NEAR(picker->uv.x, 0.75f, 0.01f);
  EXPECT_NEAR(picker->uv.y, 0.75f, 0.01f);
  picker->uv = {-1, -1};
  input.Tap(ScreenOf({-1, -1, 0}));
  EXPECT_EQ(picker->uv, Vec2(-1, -1));
  EXPECT_EQ(log, (std::vector<std::string>{"Ball at -1"}));
}

}  // namespace
}  // namespace engine::uitest
