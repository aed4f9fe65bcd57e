#pragma once
// The root of one dot-to-dot picture. Its children are, in this order, the dots, the
// outline pieces (piece i joins dot i and dot i + 1) and a hint shown while the child
// joins. When the picture is finished it shows the finished sprite on the root's own
// renderer and bobs it up and down, or shows an animated version instead.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class JoinTheDotsObject : public engine::Component {
 public:
  // How far above and below its resting place a finished sprite bobs, world units.
  static constexpr float DISTANCE = 0.5f;
  static constexpr float kBobSpeed = 1.2f;  // world units a second

  std::shared_ptr<engine::Sprite> sprite;          // the finished picture
  engine::Ref<engine::GameObject> animatedObject;  // optional animated finished picture
  engine::Ref<engine::Transform> patternObj;       // measured to fit the picture on screen

  int movementDirection = 1;
  float currentPosition = 0;  // resting local y
  bool isPlayAnimation = false;

  // Shows the finished picture: the animated version when there is one, else the sprite,
  // bobbing.
  void SetActualSprite();
  void EnableFirstConnection(bool isEnable);
  engine::Transform* GetPatternObj() const { return patternObj.Get(); }

  std::string TypeName() const override { return "JoinTheDotsObject"; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::GameObject* Hint() const;
};
