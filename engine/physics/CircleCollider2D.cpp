/*
 * Hands a circle to the shape list and asks for a reshape when its radius actually changes.
 */
#include "engine/physics/CircleCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == _radius) return;
  _radius = radius;
  Reshape();
}

void CircleCollider2D::BuildShapes(physics::ShapeList& shapes) const { shapes.AddCircle(offset(), _radius); }

}  // namespace engine
