#pragma once
// What a shader is made of before a device compiles it.
//
// Sources start after the #version line, which the device supplies ("#version 330 core"
// on desktop, "#version 300 es" on OpenGL ES), so write GLSL that both accept: explicit
// attribute locations (a_Position 0, a_UV 1, a_Color 2), one `layout(location = 0) out vec4`,
// `texture()` and a `precision` line at the top of the fragment source (desktop ignores it).
//
// Uniforms the device fills in itself: `_MatrixVP` (view-projection), `_MatrixM` (model),
// and `<name>_TexelSize` = (1/width, 1/height, width, height) of texture `<name>`. Every other
// uniform is looked up by its name in the material, then in `defaults`, then set to zero
// (a sampler with no texture reads opaque white).
#include <string>

#include "engine/render/gpu/PropertyBlock.h"
#include "engine/render/gpu/RenderState.h"

namespace engine::gpu {

struct ShaderSource {
  std::string vertex;
  std::string fragment;
  RenderState state;       // how this shader blends unless a material says otherwise
  PropertyBlock defaults;  // values for uniforms a material leaves unset
};

}  // namespace engine::gpu
