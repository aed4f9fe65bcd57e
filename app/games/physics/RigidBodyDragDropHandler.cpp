/*
 * Carries a physics body under a finger by making it static on pick and dynamic on release. The
 * pointer handlers record where the object is and call the overridable OnPick and OnRelease, which
 * set and clear _isTouched. While it is set, Update follows the first touch; LateUpdate then
 * corrects the height and depth, and both move the object through MoveTo.
 */
#include "app/games/physics/RigidBodyDragDropHandler.h"

#include <algorithm>
#include <string>

#include "app/games/physics/ScreenColliderHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
void PlayThroughFacade(const std::shared_ptr<const engine::audio::AudioClip>& clip) {
  if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(clip);
}
}  // namespace

void RigidBodyDragDropHandler::Awake() {
  if (!rigidBody2D) rigidBody2D = GetComponent<engine::Rigidbody2D>();
}

engine::Vec2 RigidBodyDragDropHandler::Position2D() const {
  engine::Vec3 p = transform().position();
  return {p.x, p.y};
}

void RigidBodyDragDropHandler::OnPointerDown(engine::PointerEventData&) {
  initialPos = Position2D();
  engine::Log::Info("Picked at (" + std::to_string(initialPos.x) + ", " + std::to_string(initialPos.y) + ")");
  OnPick();
}

void RigidBodyDragDropHandler::OnPick() {
  PlayThroughFacade(_onDragAudio);
  // Tested after the sound, so an object that may not be dragged still squeaks but keeps its body
  // type and raises no event.
  if (!IsDraggable) return;
  if (rigidBody2D) rigidBody2D->SetBodyType(engine::RigidbodyType2D::Static);
  _isTouched = true;
  OnPickAction.Invoke();
}

void RigidBodyDragDropHandler::OnPointerUp(engine::PointerEventData&) {
  finalPos = Position2D();
  OnRelease();
}

void RigidBodyDragDropHandler::OnRelease() {
  // Taken at y = 1 and let go at 1.3, the object whooshes; let go at 1.1, it does not.
  if (finalPos.y > initialPos.y + RELEASE_LIFT) PlayThroughFacade(_onEndAudio);
  if (!IsDraggable) return;
  if (rigidBody2D) rigidBody2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
  _isTouched = false;
  OnReleaseAction.Invoke();
}

void RigidBodyDragDropHandler::Update() {
  if (!_isTouched || engine::Input::touchCount() == 0) return;
  engine::Touch touch = engine::Input::GetTouch(0);
  if (touch.phase != engine::TouchPhase::Moved && touch.phase != engine::TouchPhase::Stationary) return;
  auto* walls = ScreenColliderHandler::Instance();
  engine::Vec3 screen{touch.position.x, touch.position.y, 0};
  MoveTo(walls ? walls->GetInputPositionWithinScreenBounds(screen) : screen);
}

void RigidBodyDragDropHandler::LateUpdate() {
  engine::Vec3 p = transform().position();
  engine::Vec3 kept{p.x, std::clamp(p.y, MIN_Y, MAX_Y), 0};
  // Moves only when something was out of range, so an object already in place is not repositioned
  // each frame.
  if (kept.y != p.y || kept.z != p.z) MoveTo(kept);
}

void RigidBodyDragDropHandler::MoveTo(engine::Vec3 position) {
  transform().SetPosition(position);
  // The body gets the same position as the transform, so the physics and the picture agree.
  if (rigidBody2D) rigidBody2D->SetPosition({position.x, position.y});
}
