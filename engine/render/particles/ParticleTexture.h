#pragma once
// The look of a particle with no texture of its own: a white spot whose alpha falls off
// smoothly from the centre to nothing at the edge, so additive glow has no hard rim.
#include "engine/render/gpu/Image.h"

namespace engine {

// `size` x `size` pixels, straight alpha.
gpu::Image MakeSoftParticleImage(int size);

}  // namespace engine
