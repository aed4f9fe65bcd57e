#pragma once
// The shaders every device has from the start, by name, and the pieces to write more in
// the same dialect (see ShaderSource.h).
//
//   Sprites/Default          _MainTex × vertex colour × _Color; alpha blend (the device folds
//                            _Color into the vertex colours, SpriteTint.h)
//   Unlit/Texture            _MainTex; opaque
//   Unlit/Transparent        _MainTex; alpha blend
//   Unlit/Color              _Color; opaque
//   Particles/Additive       2 × vertex colour × _TintColor × _MainTex; additive (_TintColor 0.5 grey)
//   Particles/Alpha Blended  the same, alpha blended
//   Hidden/SpriteMask        writes stencil `ref` where _MainTex alpha × vertex alpha > _Cutoff (0.2);
//                            no colour. Masked sprites use StencilMode::InsideMask / OutsideMask.
//   Hidden/Bloom/BrightPass  _MainTex above _Threshold, soft knee _Knee; opaque
//   Hidden/Bloom/Blur        9-tap separable gaussian along _Direction (texels); opaque
//   Hidden/Bloom/BrightBlur  the bright pass and the blur's first half in one: the same 9 taps along
//                            _Direction, each texel fetched as it is and cut at _Threshold / _Knee
//                            first; opaque. Reads up to 4 texels out.
//   Hidden/Bloom/Composite   _MainTex × _Intensity; additive
#include <string>

namespace engine::gpu {

class Device;

namespace shaders {
inline constexpr const char* kSpritesDefault = "Sprites/Default";
inline constexpr const char* kUnlitTexture = "Unlit/Texture";
inline constexpr const char* kUnlitTransparent = "Unlit/Transparent";
inline constexpr const char* kUnlitColor = "Unlit/Color";
inline constexpr const char* kParticlesAdditive = "Particles/Additive";
inline constexpr const char* kParticlesAlphaBlended = "Particles/Alpha Blended";
inline constexpr const char* kSpriteMask = "Hidden/SpriteMask";
inline constexpr const char* kBloomBrightPass = "Hidden/Bloom/BrightPass";
inline constexpr const char* kBloomBlur = "Hidden/Bloom/Blur";
inline constexpr const char* kBloomBrightBlur = "Hidden/Bloom/BrightBlur";
inline constexpr const char* kBloomComposite = "Hidden/Bloom/Composite";
// The picture and its glow in one pass, onto another target (no separate copy).
inline constexpr const char* kBloomCompositeOnto = "Hidden/Bloom/CompositeOnto";
}  // namespace shaders

// The vertex shader every built-in uses: passes v_UV and v_Color on, applies _MatrixVP * _MatrixM.
const char* StandardVertexShader();
// Start of a fragment shader: precision, the v_UV / v_Color inputs and `o_Color` output.
const char* StandardFragmentPrelude();

// Registers all of the above, each compiled on its first draw where the device allows it;
// false if any failed to compile now (each failure is logged, at once or at that draw).
bool RegisterBuiltinShaders(Device& device);

}  // namespace engine::gpu
