#pragma once
// How a draw meets what is already in the target: blending, stencil (sprite masks),
// depth and culling. A shader carries a default state; a material may override parts.
#include <cstdint>
#include <optional>

namespace engine::gpu {

// Colour/alpha factor pairs. Alpha keeps correct coverage in render targets: its source
// factor is One, so a sprite drawn "over" a transparent target leaves the sprite's alpha.
enum class BlendMode {
  Opaque,         // no blending: source replaces destination
  Alpha,          // src * a + dst * (1 - a)
  Premultiplied,  // src + dst * (1 - a); the source colour already carries its alpha
  Additive,       // src * a + dst (glow, particles)
  Multiply,       // src * dst (shadows, tinting)
};

// The blend equation. Values follow the numbering that game code passes through the
// "_BlendOp" material property (0 add, 1 subtract, 2 reverse subtract, 3 min, 4 max).
enum class BlendOp : std::uint8_t {
  Add = 0,              // src + dst
  Subtract = 1,         // src - dst
  ReverseSubtract = 2,  // dst - src (erasers)
  Min = 3,
  Max = 4,
};

enum class StencilMode {
  Off,
  WriteMask,    // writes `ref` where the fragment survives; colour writes are switched off
  InsideMask,   // visible only where the stencil equals `ref`
  OutsideMask,  // visible only where the stencil differs from `ref`
};

// Stencil needs a target with a depth/stencil buffer (the window has one); on a target
// without one every fragment passes.
struct StencilState {
  StencilMode mode = StencilMode::Off;
  std::uint8_t ref = 1;
  constexpr bool operator==(const StencilState&) const = default;
};

enum class CullMode { Off, Back, Front };

struct RenderState {
  BlendMode blend = BlendMode::Alpha;
  BlendOp blendOp = BlendOp::Add;
  StencilState stencil;
  bool depthTest = false;  // less-or-equal against the target's depth buffer
  bool depthWrite = false;
  CullMode cull = CullMode::Off;
  constexpr bool operator==(const RenderState&) const = default;
};

// The parts of a RenderState a material chooses itself; unset parts come from the shader.
// The blend equation is not here: it is the material's "_BlendOp" property, so game code
// that sets it by name and code that calls Material::SetBlendOp meet in one place.
struct RenderStateOverrides {
  std::optional<BlendMode> blend;
  std::optional<StencilState> stencil;
  std::optional<bool> depthTest;
  std::optional<bool> depthWrite;
  std::optional<CullMode> cull;
  bool operator==(const RenderStateOverrides&) const = default;

  RenderState AppliedTo(RenderState base) const {
    if (blend) base.blend = *blend;
    if (stencil) base.stencil = *stencil;
    if (depthTest) base.depthTest = *depthTest;
    if (depthWrite) base.depthWrite = *depthWrite;
    if (cull) base.cull = *cull;
    return base;
  }
};

}  // namespace engine::gpu
