#pragma once
// A soft drop shadow under the graphic on its object: the graphic's own shape in the shadow
// colour, moved by offsetDistance towards offsetAngle and blurred over `size` canvas units
// (a stack of slightly grown and shrunk copies, whose overlap fades the edge out).
#include "engine/ui/MeshEffect.h"

namespace engine {

class GameObject;

class SoftShadow : public MeshEffect {
 public:
  float size = 4;              // width of the soft edge, canvas units (0: a hard edge)
  float offsetDistance = 4;    // canvas units
  float offsetAngle = -90;     // degrees anticlockwise from the right; -90 is straight down
  Color color{0, 0, 0, 0.35f};

  // Adds a shadow to an object with a graphic; null (and a warning) when the object has no
  // graphic to shade or already has a shadow.
  static SoftShadow* AddTo(GameObject& go);

  Vec2 offset() const;
  void ModifyMesh(UIMesh& mesh, const Graphic& graphic) const override;
  std::string TypeName() const override { return "SoftShadow"; }
};

}  // namespace engine
