#pragma once
// The guide of firework drawing: a pointing hand that draws a big loop on the sky by
// itself, over and over, telling the trail where it is at each step, so the child sees
// what a finger does here before touching.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Grundle::Fireworks::FireworkDrawing {

class DrawingGuideMotion : public engine::Component {
 public:
  std::vector<engine::Vec2> path;  // world points, drawn in order and back to the first
  float secondsPerPoint = 0.35f;
  float pauseAtEnd = 1.0f;  // seconds before drawing again

 protected:
  void Update() override;

 private:
  float _clock = 0;
  int _lastStep = -1;
};

}  // namespace Grundle::Fireworks::FireworkDrawing
