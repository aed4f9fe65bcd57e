#pragma once
// Holds the mesh its object's MeshRenderer draws. Meshes are shared: several filters may
// show one mesh.
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshFilter : public Component {
 public:
  std::shared_ptr<Mesh> mesh;

  std::string TypeName() const override { return "MeshFilter"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
