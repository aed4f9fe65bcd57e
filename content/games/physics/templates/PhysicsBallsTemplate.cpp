#include "content/games/physics/templates/PhysicsBallsTemplate.h"

#include <memory>

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/physics/BallGenerator.h"
#include "app/games/physics/BallHandler.h"
#include "app/games/physics/RigidBodyDragDropHandler.h"
#include "app/games/physics/ScreenColliderHandler.h"
#include "content/games/physics/PhysicsArtList.h"
#include "content/games/physics/templates/PhysicsTemplateKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

namespace content::templates::physics {

using namespace engine;
namespace list = content::games::physics;

namespace {

constexpr float kBallRadius = 0.6f;  // world units; the pictures are 1.28 across with a shadow
constexpr float kSlopeTurn = 18;     // degrees

// A plank the balls bounce and roll on, tagged so a hard knock on it sounds.
void Slope(Transform& parent, const std::string& name, const std::string& picture, Vec3 at, float degrees) {
  SpriteRenderer* plank = SpriteObject(parent, name, picture, at, kSceneryOrder);
  plank->transform().SetEulerAngles({0, 0, degrees});
  plank->gameObject().SetTag(BallHandler::SLOPE_TAG);
  plank->gameObject().AddComponent<BoxCollider2D>()->SetSize({4.1f, 0.5f});
}

}  // namespace

GameObject* BuildBall(Transform* parent) {
  auto* ball = GameObject::Create("Ball", parent);
  auto* look = ball->AddComponent<SpriteRenderer>();
  look->SetSortingOrder(kToyOrder);
  auto* body = ball->AddComponent<Rigidbody2D>();
  body->SetUseAutoMass(false);
  body->SetMass(1);
  body->SetGravityScale(1.2f);
  body->SetSharedMaterial(std::make_shared<PhysicsMaterial2D>(PhysicsMaterial2D{0.4f, 0.55f}));
  ball->AddComponent<CircleCollider2D>()->SetRadius(kBallRadius);
  ball->AddComponent<AudioSource>();
  ball->AddComponent<BallHandler>()->_ballDropAudioClip = Sound("Ball Drop.wav");
  auto* drag = ball->AddComponent<RigidBodyDragDropHandler>();
  drag->rigidBody2D = body;
  drag->_onDragAudio = Sound("Ball Pick.wav");
  drag->_onEndAudio = Sound("Ball Release.wav");
  return ball;
}

GameObject* BuildPhysicsBalls(Transform* parent) {
  auto* root = GameObject::Create("PhysicsBalls", parent);
  Transform& t = root->transform();
  Backdrop(t, "PhysicsBallsBackground.png");
  GameObject::Create("ScreenColliderHandler", &t)->AddComponent<ScreenColliderHandler>();
  // The upper slope leans on the left wall under the balls' drop zone and tips them right;
  // the lower one leans on the right wall and sends them back left onto the floor.
  const float reach = ScreenBoundsManager::GetScreenHalfWidth() - 2.0f;
  Slope(t, "Slope Left", "PhysicsSlope_Pink.png", {-reach, 2.2f, 0}, -kSlopeTurn);
  Slope(t, "Slope Right", "PhysicsSlope_Blue.png", {reach, -1.6f, 0}, kSlopeTurn);
  auto* balls = GameObject::Create("Balls", &t);

  auto* generator = root->AddComponent<BallGenerator>();
  generator->_ballPrefab = ObjectTemplate{"Ball", BuildBall};
  for (int i = 0; i < list::kBallLooks; ++i) generator->_ballSprites.push_back(Picture(list::BallAddress(i)));
  generator->_ballParent = &balls->transform();
  generator->_notificationPanelBackground = Picture("UpperPanel_PhysicsBalls.png");
  return root;
}

}  // namespace content::templates::physics
