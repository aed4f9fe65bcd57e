#pragma once
// The things laid on a nail: stickers (one template each) and pattern overlays.
#include <vector>

#include "engine/assets/AssetTypes.h"

struct Sticker_Stencil_Holder {
  std::vector<engine::ObjectTemplate> m_Stickers;
  std::vector<engine::ObjectTemplate> m_Patterns;
  std::vector<engine::ObjectTemplate> m_Stencils;  // kept for the template; unused
};
