#pragma once
// The nail meshes, one per nail shape.
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"

struct MeshHolder {
  std::vector<std::shared_ptr<engine::Mesh>> m_Nail_Meshes;
};
