#pragma once
// Follows the chosen nail shape: the nail's mesh and its collider's mesh.
#include <memory>

#include "app/games/nails/MeshHolder.h"
#include "engine/core/Component.h"

class UpdateMesh : public engine::Component {
 public:
  std::shared_ptr<const MeshHolder> m_Mesh_Data;
  void Apply();
  std::string TypeName() const override { return "UpdateMesh"; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool WantsUpdates() const override { return false; }

 private:
  std::uint64_t _subscription = 0;
};
