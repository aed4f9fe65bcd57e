/*
 * Maps a mask interaction to a stencil test, and to a material built once with that test. The
 * default materials take their stencil state from StencilFor, so they test the same way as any
 * other material given its state from there.
 */
#include "engine/render/SpriteMaterials.h"

#include "engine/render/gpu/BuiltinShaders.h"

namespace engine {

gpu::StencilState StencilFor(SpriteMaskInteraction interaction) {
  switch (interaction) {
    case SpriteMaskInteraction::VisibleInsideMask:
      return {gpu::StencilMode::InsideMask, 1};
    case SpriteMaskInteraction::VisibleOutsideMask:
      return {gpu::StencilMode::OutsideMask, 1};
    case SpriteMaskInteraction::None:
      break;
  }
  return {};
}

const gpu::Material& DefaultSpriteMaterial(SpriteMaskInteraction interaction) {
  static const gpu::Material materials[3] = {
      gpu::Material(gpu::shaders::kSpritesDefault),
      [] {
        gpu::Material m(gpu::shaders::kSpritesDefault);
        m.SetStencil(StencilFor(SpriteMaskInteraction::VisibleInsideMask));
        return m;
      }(),
      [] {
        gpu::Material m(gpu::shaders::kSpritesDefault);
        m.SetStencil(StencilFor(SpriteMaskInteraction::VisibleOutsideMask));
        return m;
      }(),
  };
  // The enum value is the index, so the array must follow the declaration order of
  // SpriteMaskInteraction: None 0, VisibleInsideMask 1, VisibleOutsideMask 2.
  return materials[static_cast<int>(interaction)];
}

}  // namespace engine
