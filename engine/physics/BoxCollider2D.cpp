/*
 * Hands a rectangle to the shape list and asks for a reshape when its size changes.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/physics/ShapeList.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
  if (size == _size) return;
  _size = size;
  Reshape();
}

void BoxCollider2D::BuildShapes(physics::ShapeList& shapes) const { shapes.AddBox(offset(), _size); }

}  // namespace engine
