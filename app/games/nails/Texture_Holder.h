#pragma once
// The pattern brushes of the salon: gradient and glitter pictures the painter tiles.
#include <memory>
#include <vector>

#include "engine/render/Texture2D.h"

struct Texture_Holder {
  std::vector<std::shared_ptr<engine::Texture2D>> m_Gradient_Textures;
  std::vector<std::shared_ptr<engine::Texture2D>> m_Glitter_Textures;
  std::vector<std::shared_ptr<engine::Texture2D>> m_Pattern_Textures;  // kept for the template; unused
};
