#pragma once
// Follows the chosen nail shape: the nail's mesh and its collider's mesh.
#include <memory>

#include "app/games/nails/MeshHolder.h"
#include "app/games/nails/NailShapeFollower.h"

class UpdateMesh : public NailShapeFollower {
 public:
  std::shared_ptr<const MeshHolder> m_Mesh_Data;
  void Apply() override;
  std::string TypeName() const override { return "UpdateMesh"; }
};
