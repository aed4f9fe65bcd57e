#pragma once
// Per nail shape: the glossy shading drawn over the nail and the mask that clips what is
// laid on it.
#include <memory>
#include <vector>

#include "engine/render/Sprite.h"

struct Shades_Holder {
  std::vector<std::shared_ptr<engine::Sprite>> m_Shades;
  std::vector<std::shared_ptr<engine::Sprite>> m_Mask;
};
