/*
 * Builds four box colliders from the screen's half sizes in Awake and files them by side, where
 * the later calls look them up. Clamping an input point reads the walls' current positions, not
 * the stored half sizes, so the limits follow a wall that is moved. A wall switched off stays in
 * the map and still limits input points.
 */
#include "app/games/physics/ScreenColliderHandler.h"

#include <algorithm>

#include "app/games/common/ScreenBoundsManager.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"

using engine::Vec2;
using engine::Vec3;

void ScreenColliderHandler::Awake() {
  SingletonBehaviour::Awake();
  _camera = engine::Camera::main();
  _screenXDistance = ScreenBoundsManager::GetScreenHalfWidth();
  _screenYDistance = ScreenBoundsManager::GetScreenHalfHeight();
  auto* parent = engine::GameObject::Create("Walls Parent", &transform());
  parent->transform().SetPosition({0, 0, 0});
  _edgeParentTransform = &parent->transform();

  const float wide = 2 * _screenXDistance;
  // The 8 extra units close the corners: at a half height of 5, tall is 18 and reaches 9 up, past
  // the top wall's outer face at 7.8.
  const float tall = 2 * _screenYDistance + 8;
  // At a half height of 5 the centre lies at 5.8 and the inner face, 2 lower, at 3.8.
  MakeWall(Side::Top, "Top Edge", {0, _screenYDistance + COLLIDER_OFFSET - 1.2f, 0}, {wide, COLLIDER_WIDTH});
  MakeWall(Side::Bottom, "Bottom Edge", {0, -(_screenYDistance + COLLIDER_OFFSET - 1.3f), 0},
           {wide, COLLIDER_WIDTH});
  MakeWall(Side::Left, "Left Edge", {-(_screenXDistance + COLLIDER_OFFSET), 0, 0}, {COLLIDER_WIDTH, tall});
  MakeWall(Side::Right, "Right Edge", {_screenXDistance + COLLIDER_OFFSET, 0, 0}, {COLLIDER_WIDTH, tall});
}

void ScreenColliderHandler::MakeWall(Side side, const char* name, Vec3 position, Vec2 size) {
  auto* wall = engine::GameObject::Create(name, _edgeParentTransform.Get());
  wall->transform().SetPosition(position);
  wall->SetTag(WALL_TAG);
  auto* box = wall->AddComponent<engine::BoxCollider2D>();
  box->SetSize(size);
  _colliderDict[side] = box;
}

engine::BoxCollider2D* ScreenColliderHandler::Wall(Side side) const {
  auto found = _colliderDict.find(side);
  return found == _colliderDict.end() ? nullptr : found->second.Get();
}

void ScreenColliderHandler::SetColliderActive(Side side, bool value) {
  if (auto* wall = Wall(side)) wall->SetEnabled(value);
}

Vec3 ScreenColliderHandler::GetInputPositionWithinScreenBounds(Vec3 mousePosition) const {
  // Without a camera the point is taken as world coordinates already.
  Vec3 world = _camera ? _camera->ScreenToWorldPoint(mousePosition) : mousePosition;
  auto wallCentre = [this](Side side) {
    auto* wall = Wall(side);
    return wall ? wall->transform().position() : Vec3{};
  };
  const float left = wallCentre(Side::Left).x + COLLIDER_OFFSET;
  const float right = wallCentre(Side::Right).x - COLLIDER_OFFSET;
  const float bottom = wallCentre(Side::Bottom).y + COLLIDER_OFFSET;
  const float top = wallCentre(Side::Top).y - COLLIDER_OFFSET;
  return {std::clamp(world.x, left, right), std::clamp(world.y, bottom, top), 0};
}
