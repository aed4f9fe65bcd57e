#pragma once
// An axis-aligned (in local space) rectangle around the offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return _size; }  // local units
  void SetSize(Vec2 size);
  std::string TypeName() const override { return "BoxCollider2D"; }

 protected:
  void BuildShapes(physics::ShapeList& shapes) const override;

 private:
  Vec2 _size{1, 1};
};

}  // namespace engine
