#pragma once
// A circle around the offset. Under non-uniform scale it stays a circle, sized by the
// larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return _radius; }  // local units
  void SetRadius(float radius);
  std::string TypeName() const override { return "CircleCollider2D"; }

 protected:
  void BuildShapes(physics::ShapeList& shapes) const override;

 private:
  float _radius = 0.5f;
};

}  // namespace engine
