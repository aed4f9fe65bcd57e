#pragma once
// A light in the scene. The toy's shaders are unlit, so lights do not shade sprites; they
// are the settings that particle lights copy (colour, range, intensity) and what effects
// adjust at run time.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Component {
 public:
  LightType type = LightType::Point;
  Color color = Color::White();
  float intensity = 1;
  float range = 10;      // world units (point and spot lights)
  float spotAngle = 30;  // degrees (spot lights)

  std::string TypeName() const override { return "Light"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
