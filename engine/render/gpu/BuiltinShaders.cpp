#include "engine/render/gpu/BuiltinShaders.h"

#include "engine/render/gpu/Device.h"

namespace engine::gpu {

namespace {

// The brackets make two matrix-by-vector products per vertex instead of a matrix-by-matrix one.
// The attribute locations are fixed here, so a backend must feed position, UV and colour at 0, 1
// and 2.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec2 a_UV;
layout(location = 2) in vec4 a_Color;
uniform mat4 _MatrixVP;
uniform mat4 _MatrixM;
out vec2 v_UV;
out vec4 v_Color;
void main() {
  v_UV = a_UV;
  v_Color = a_Color;
  gl_Position = _MatrixVP * (_MatrixM * vec4(a_Position, 1.0));
}
)";

// Bodies are appended to this text, so they use v_UV, v_Color and o_Color without declaring them.
constexpr const char* kPrelude = R"(
precision highp float;
in vec2 v_UV;
in vec4 v_Color;
layout(location = 0) out vec4 o_Color;
)";

// State fields other than blend keep their RenderState defaults; a shader that needs more, such as
// SpriteMask, sets it on the result.
ShaderSource Make(const char* body, BlendMode blend) {
  ShaderSource s;
  s.vertex = kVertex;
  s.fragment = std::string(kPrelude) + body;
  s.state.blend = blend;
  return s;
}

// A material's _Color reaches this shader already multiplied into the vertex colours
// (SpriteTint.h): one multiply less on every pixel of every sprite.
ShaderSource SpritesDefault() {
  return Make(R"(
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV) * v_Color; }
)",
              BlendMode::Alpha);
}

// Reads neither v_Color nor a tint, so vertex colours have no effect here.
ShaderSource UnlitTexture(BlendMode blend) {
  return Make(R"(
uniform sampler2D _MainTex;
void main() { o_Color = texture(_MainTex, v_UV); }
)",
              blend);
}

ShaderSource UnlitColor() {
  ShaderSource s = Make(R"(
uniform vec4 _Color;
void main() { o_Color = _Color; }
)",
                        BlendMode::Opaque);
  s.defaults.SetColor("_Color", Color::White());
  return s;
}

// The classic particle tint: _TintColor 0.5 grey times two leaves the texture as it is.
ShaderSource Particles(BlendMode blend) {
  // A tint above 0.5 brightens: with white vertices, 0.75 gives 2 * 1 * 0.75 = 1.5 times the
  // texel.
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
void main() { o_Color = 2.0 * v_Color * _TintColor * texture(_MainTex, v_UV); }
)",
                        blend);
  s.defaults.SetColor("_TintColor", Color{0.5f, 0.5f, 0.5f, 0.5f});
  return s;
}

// Transparent texels must not punch the mask, hence the cut-off rather than blending.
ShaderSource SpriteMask() {
  // A discarded fragment writes no stencil. At the default cut-off, texel alpha 0.5 with vertex
  // alpha 0.3 gives 0.15 and is dropped, while 0.5 with 0.5 gives 0.25 and marks the mask.
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform float _Cutoff;
void main() {
  vec4 c = texture(_MainTex, v_UV);
  if (c.a * v_Color.a <= _Cutoff) discard;
  o_Color = c;
}
)",
                        BlendMode::Opaque);
  s.state.stencil = {StencilMode::WriteMask, 1};
  s.defaults.SetFloat("_Cutoff", 0.2f);
  return s;
}

// Keeps what is brighter than the threshold; the knee eases the cut so glow does not pop.
ShaderSource BloomBrightPass() {
  // With the defaults, brightness 1.0 gives max(0, 0.2) / 1.0, so the colour is scaled by 0.2, and
  // 0.8 or less turns black. With a knee of 0.1, brightness 0.8 gives soft = 0.1, then 0.01 / 0.4
  // = 0.025, so a little passes at the threshold itself. The 1e-5 terms prevent a division by zero
  // for a zero knee or a black texel.
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform float _Threshold;
uniform float _Knee;
void main() {
  vec3 c = texture(_MainTex, v_UV).rgb;
  float brightness = max(c.r, max(c.g, c.b));
  float soft = clamp(brightness - _Threshold + _Knee, 0.0, 2.0 * _Knee);
  soft = soft * soft / (4.0 * _Knee + 1e-5);
  float contribution = max(soft, brightness - _Threshold) / max(brightness, 1e-5);
  o_Color = vec4(c * contribution, 1.0);
}
)",
                        BlendMode::Opaque);
  s.defaults.SetFloat("_Threshold", 0.8f);
  s.defaults.SetFloat("_Knee", 0.0f);
  return s;
}

// Nine gaussian taps in five bilinear fetches (weights for sigma ~ 2 texels).
ShaderSource BloomBlur() {
  // Offset 1.38 falls between texels 1 and 2, so one bilinear fetch reads both; a point-filtered
  // source would break this. The weights sum to one, 0.227 + 2 * (0.316 + 0.070), which keeps the
  // brightness. One pass blurs along one axis, so a full blur needs a second with _Direction
  // turned to the other.
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
uniform vec2 _Direction;
void main() {
  vec2 texel = _Direction * _MainTex_TexelSize.xy;
  vec2 o1 = texel * 1.3846153846;
  vec2 o2 = texel * 3.2307692308;
  vec4 c = texture(_MainTex, v_UV) * 0.2270270270;
  c += (texture(_MainTex, v_UV + o1) + texture(_MainTex, v_UV - o1)) * 0.3162162162;
  c += (texture(_MainTex, v_UV + o2) + texture(_MainTex, v_UV - o2)) * 0.0702702703;
  o_Color = vec4(c.rgb, 1.0);
}
)",
                        BlendMode::Opaque);
  s.defaults.SetVector("_Direction", Vec4{1, 0, 0, 0});
  return s;
}

// The blur's nine taps (sigma ~ 2 texels) on texels that pass the bright cut, fetched one by
// one: thresholding a bilinear mix of a bright and a dark texel would lose glow.
ShaderSource BloomBrightBlur() {
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform vec2 _Direction;
uniform float _Threshold;
uniform float _Knee;
vec3 Bright(ivec2 p, ivec2 last) {
  vec3 c = texelFetch(_MainTex, clamp(p, ivec2(0), last), 0).rgb;
  float brightness = max(c.r, max(c.g, c.b));
  float soft = clamp(brightness - _Threshold + _Knee, 0.0, 2.0 * _Knee);
  soft = soft * soft / (4.0 * _Knee + 1e-5);
  return c * (max(soft, brightness - _Threshold) / max(brightness, 1e-5));
}
void main() {
  ivec2 p = ivec2(gl_FragCoord.xy), last = textureSize(_MainTex, 0) - 1, d = ivec2(_Direction);
  vec3 c = Bright(p, last) * 0.2270270270;
  c += (Bright(p + d, last) + Bright(p - d, last)) * 0.1945945946;
  c += (Bright(p + 2 * d, last) + Bright(p - 2 * d, last)) * 0.1216216216;
  c += (Bright(p + 3 * d, last) + Bright(p - 3 * d, last)) * 0.0540540541;
  c += (Bright(p + 4 * d, last) + Bright(p - 4 * d, last)) * 0.0162162162;
  o_Color = vec4(c, 1.0);
}
)",
                        BlendMode::Opaque);
  s.defaults.SetVector("_Direction", Vec4{1, 0, 0, 0});
  s.defaults.SetFloat("_Threshold", 0.8f);
  s.defaults.SetFloat("_Knee", 0.0f);
  return s;
}

ShaderSource BloomComposite() {
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform float _Intensity;
void main() { o_Color = vec4(texture(_MainTex, v_UV).rgb * _Intensity, 1.0); }
)",
                        BlendMode::Additive);
  s.defaults.SetFloat("_Intensity", 1.0f);
  return s;
}

// The source picture plus its glow, written whole: replaces a copy and an additive pass
// when the bloom goes to another target (a full-screen pass less on a software rasteriser).
ShaderSource BloomCompositeOnto() {
  // Being opaque, it overwrites what the target held, whereas BloomComposite adds to it.
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform sampler2D _GlowTex;
uniform float _Intensity;
void main() {
  vec3 c = texture(_MainTex, v_UV).rgb + texture(_GlowTex, v_UV).rgb * _Intensity;
  o_Color = vec4(c, 1.0);
}
)",
                        BlendMode::Opaque);
  s.defaults.SetFloat("_Intensity", 1.0f);
  return s;
}

}  // namespace

const char* StandardVertexShader() { return kVertex; }
const char* StandardFragmentPrelude() { return kPrelude; }

bool RegisterBuiltinShaders(Device& device) {
  bool ok = true;
  ok &= device.RegisterShaderForFirstUse(shaders::kSpritesDefault, SpritesDefault());
  ok &= device.RegisterShaderForFirstUse(shaders::kUnlitTexture, UnlitTexture(BlendMode::Opaque));
  ok &= device.RegisterShaderForFirstUse(shaders::kUnlitTransparent, UnlitTexture(BlendMode::Alpha));
  ok &= device.RegisterShaderForFirstUse(shaders::kUnlitColor, UnlitColor());
  ok &= device.RegisterShaderForFirstUse(shaders::kParticlesAdditive, Particles(BlendMode::Additive));
  ok &= device.RegisterShaderForFirstUse(shaders::kParticlesAlphaBlended, Particles(BlendMode::Alpha));
  ok &= device.RegisterShaderForFirstUse(shaders::kSpriteMask, SpriteMask());
  ok &= device.RegisterShaderForFirstUse(shaders::kBloomBrightPass, BloomBrightPass());
  ok &= device.RegisterShaderForFirstUse(shaders::kBloomBlur, BloomBlur());
  ok &= device.RegisterShaderForFirstUse(shaders::kBloomBrightBlur, BloomBrightBlur());
  ok &= device.RegisterShaderForFirstUse(shaders::kBloomComposite, BloomComposite());
  ok &= device.RegisterShaderForFirstUse(shaders::kBloomCompositeOnto, BloomCompositeOnto());
  return ok;
}

}  // namespace engine::gpu
