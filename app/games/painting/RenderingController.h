#pragma once
// Draws the queued stamp points into the pressed paintable's layer once per frame, with
// the brush's mesh and material, the way its type says. The render camera's view is
// the whole layer, so stamp points are in its units.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace PaintingGame {

class BrushController;
class InputController;
class Paintable;

class RenderingController : public engine::Component {
 public:
  static constexpr float scaleFactor = 0.075f;

  // --- set on the template
  engine::Ref<InputController> inputController;
  engine::Ref<BrushController> brushController;

  // Draws what is queued (nothing without an active paintable) and empties the queue.
  void DrawQueuedPoints();
  static engine::Vec2 RotateVector(engine::Vec2 v, float angle);

  const engine::Mat4& LastStamp() const { return trs; }
  std::string TypeName() const override { return "RenderingController"; }

 protected:
  // After every Update has queued its points; the layer is drawn before the frame is.
  void LateUpdate() override { DrawQueuedPoints(); }

 private:
  void DrawPoint(engine::Vec3 point, Paintable& target);
  void Stamp(engine::Vec3 position, engine::Vec3 scale, bool pattern);
  void Spray(engine::Vec3 point, engine::Vec3 scale);
  void Mirror(engine::Vec3 point, engine::Vec3 scale);

  engine::Mat4 trs;
  float screenAspect = 1, bufferAspect = 1, finalAspect = 1;
};

}  // namespace PaintingGame
