#pragma once
// The glowing trail of firework drawing. It follows the first finger on the screen and
// sets down a firework wherever it goes (the manager keeps them apart). Until the first
// touch a guide draws by itself and the trail follows the guide instead, setting down
// silent fireworks; the first touch removes the guide for good.
#include "app/util/singletons/SingletonBehaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace Grundle::Fireworks::FireworkDrawing {

class DrawingSwipeHandler : public SingletonBehaviour<DrawingSwipeHandler> {
 public:
  // Set in the template.
  engine::Ref<engine::GameObject> _tutorialGO;

  // Called by the guide at each step of its drawing.
  void TutorialMove();
  bool HasGuide() const { return static_cast<bool>(_tutorialGO); }
  engine::Vec2 CurrentMousePosition() const { return _currentMousePosition; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Move(engine::Vec2 to, bool playSound);

  engine::Ref<engine::ParticleSystem> _particleSystem;
  engine::Ref<engine::Camera> _camera;
  engine::Vec2 _currentMousePosition{};
};

}  // namespace Grundle::Fireworks::FireworkDrawing
