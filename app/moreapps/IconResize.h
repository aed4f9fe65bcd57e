#pragma once
// Icons arrive at whatever size the server has; they are stored at one size. Shrinking
// samples a chain of halved copies (trilinear filtering), so a 1024-pixel icon does not
// sparkle at 256; growing is bilinear.
#include "engine/render/gpu/Image.h"

namespace VedeZerEdodoz {

engine::gpu::Image ResizeTrilinear(const engine::gpu::Image& source, int width, int height);

}  // namespace VedeZerEdodoz
