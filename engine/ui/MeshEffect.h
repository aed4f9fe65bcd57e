#pragma once
// A component that changes the mesh of the graphic on its object just before it is drawn
// (shadows, outlines).
#include "engine/core/Component.h"
#include "engine/ui/UIMesh.h"

namespace engine {

class Graphic;

class MeshEffect : public Component {
 public:
  virtual void ModifyMesh(UIMesh& mesh, const Graphic& graphic) const = 0;

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
