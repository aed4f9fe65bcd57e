/*
 * Takes one picture from its starting state to its finished look. Awake hides the hint and the
 * animated version and leaves bobbing off. SetActualSprite later picks the finished look, and only
 * its sprite branch sets the flag that lets Update move the object.
 */
#include "app/games/puzzles/JoinTheDotsObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using engine::Log;

void JoinTheDotsObject::Awake() {
  EnableFirstConnection(false);
  if (animatedObject) animatedObject->SetActive(false);
  currentPosition = transform().localPosition().y;
  isPlayAnimation = false;
}

engine::GameObject* JoinTheDotsObject::Hint() const {
  // A picture with fewer than three children has no hint, and EnableFirstConnection then does
  // nothing.
  engine::Transform* hint = transform().childCount() > 2 ? transform().GetChild(2) : nullptr;
  return hint ? &hint->gameObject() : nullptr;
}

void JoinTheDotsObject::EnableFirstConnection(bool isEnable) {
  if (engine::GameObject* hint = Hint()) hint->SetActive(isEnable);
}

void JoinTheDotsObject::SetActualSprite() {
  auto* renderer = GetComponent<engine::SpriteRenderer>();
  if (animatedObject) {
    if (renderer) renderer->SetSprite(nullptr);
    animatedObject->SetActive(true);
    return;
  }
  if (renderer) renderer->SetSprite(sprite);
  currentPosition = transform().localPosition().y;
  isPlayAnimation = true;
}

void JoinTheDotsObject::Update() {
  if (!isPlayAnimation) return;
  engine::Vec3 p = transform().localPosition();
  p.y += engine::Time().deltaTime() * static_cast<float>(movementDirection) * kBobSpeed;
  p.z = 0;
  transform().SetLocalPosition(p);
  // Resting at y = 2, it turns down above 2.5 and up below 1.5. The direction test keeps a turn
  // from being logged again while y is still past the limit.
  if (movementDirection > 0 && p.y > currentPosition + DISTANCE) {
    movementDirection = -1;
    Log::Info("movement direction is -1 ");
  } else if (movementDirection < 0 && p.y < currentPosition - DISTANCE) {
    movementDirection = 1;
    Log::Info("Movement direction is 1 ");
  }
}
