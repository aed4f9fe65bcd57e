#pragma once
// Invisible walls around the visible area, so whatever is thrown about in a toy stays on
// screen. The top and bottom walls stop short of the frame's panels (1.2 below the top
// edge, where the status bar hangs, and 1.3 above the bottom edge); the side walls' inner
// faces lie on the screen's edges. A game may switch a wall off (the balls fall in
// through the top).
#include <map>

#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class BoxCollider2D;
class Camera;
}  // namespace engine

class ScreenColliderHandler : public SingletonBehaviour<ScreenColliderHandler> {
 public:
  enum class Side { Top = 0, Bottom = 1, Right = 2, Left = 3 };

  static constexpr float COLLIDER_OFFSET = 2.0f;  // from a wall's centre to its inner face
  static constexpr float COLLIDER_WIDTH = 4.0f;
  static constexpr const char* WALL_TAG = "Wall";

  void SetColliderActive(Side side, bool value);
  // A screen point (pixels) as a world point kept inside the walls' inner faces.
  engine::Vec3 GetInputPositionWithinScreenBounds(engine::Vec3 mousePosition) const;
  engine::BoxCollider2D* Wall(Side side) const;

 protected:
  void Awake() override;

 private:
  void MakeWall(Side side, const char* name, engine::Vec3 position, engine::Vec2 size);

  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Transform> _edgeParentTransform;
  float _screenXDistance = 0;
  float _screenYDistance = 0;
  std::map<Side, engine::Ref<engine::BoxCollider2D>> _colliderDict;
};
