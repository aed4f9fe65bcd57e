#pragma once
// The materials sprites draw with when they bring none of their own. One shared instance
// per mask interaction, so sprites of one texture batch into one draw call.
#include "engine/render/gpu/Material.h"

namespace engine {

enum class SpriteMaskInteraction {
  None,
  VisibleInsideMask,   // drawn only where a sprite mask has written the stencil
  VisibleOutsideMask,  // drawn only where no sprite mask has
};

const gpu::Material& DefaultSpriteMaterial(SpriteMaskInteraction interaction = SpriteMaskInteraction::None);
// The stencil test a mask interaction stands for (Off for None).
gpu::StencilState StencilFor(SpriteMaskInteraction interaction);

}  // namespace engine
