/*
 * Builds the sources of the three painting shaders and hands out materials that use them. Each
 * material function calls EnsurePaintShaders first, so callers need no set-up step. The builders
 * share Make, which puts the standard prelude before a shader body and turns on alpha blending.
 */
#include "app/games/painting/PaintShaders.h"

#include <string>

#include "engine/render/RenderSystem.h"
#include "engine/render/gpu/BuiltinShaders.h"
#include "engine/render/gpu/Device.h"

namespace PaintingGame {

namespace {

using engine::gpu::BlendMode;
using engine::gpu::ShaderSource;

ShaderSource Make(const std::string& body) {
  ShaderSource s;
  s.vertex = engine::gpu::StandardVertexShader();
  s.fragment = std::string(engine::gpu::StandardFragmentPrelude()) + body;
  s.state.blend = BlendMode::Alpha;
  return s;
}

// The layer holds premultiplied colour (the brush's alpha blend makes it so), which keeps
// soft brush edges free of dark fringes on a transparent layer.
ShaderSource Paintable() {
  // The min keeps the colour valid as premultiplied: no channel may exceed alpha. With _HideBase
  // on, the colour is divided by alpha because the blend multiplies it in again: paint (0.5, 0, 0,
  // 0.5) leaves as full red at alpha 0.5 times the base's alpha. The test for zero alpha avoids
  // dividing by zero.
  ShaderSource s = Make(R"(
uniform sampler2D _MainTex;
uniform sampler2D _OverlayTex;
uniform float _OverlayOpacity;
uniform float _HideBase;
void main() {
  vec4 base = texture(_MainTex, v_UV) * v_Color;
  vec4 paint = texture(_OverlayTex, v_UV) * _OverlayOpacity;
  paint.rgb = min(paint.rgb, vec3(paint.a));
  if (_HideBase > 0.5) {
    vec3 straight = paint.a > 0.0 ? paint.rgb / paint.a : vec3(0.0);
    o_Color = vec4(straight, paint.a * base.a);
  } else {
    o_Color = vec4(base.rgb * (1.0 - paint.a) + paint.rgb, base.a);
  }
}
)");
  s.defaults.SetFloat("_OverlayOpacity", 1.0f);
  return s;
}

ShaderSource Brush() {
  // Only the alpha of _BrushTex is read, so the brush picture's own colours have no effect.
  ShaderSource s = Make(R"(
uniform sampler2D _BrushTex;
uniform vec4 _BrushColor;
void main() { o_Color = vec4(_BrushColor.rgb, _BrushColor.a * texture(_BrushTex, v_UV).a); }
)");
  s.defaults.SetColor("_BrushColor", engine::Color::Black());
  return s;
}

// The tiles follow the layer's pixels, not the stamp, so neighbouring stamps join
// seamlessly and the tiles stay square on any layer.
ShaderSource Pattern() {
  // A 64 pixel tile at _PatternScale 0.5 and _BrushScale.x 1 repeats every 32 layer pixels, so
  // pixel 40 samples at fract(40 / 32) = 0.25. The max calls keep the divisor above zero. The tip
  // is full up to 0.8 of the radius and fades to nothing at the stamp's edge.
  ShaderSource s = Make(R"(
uniform sampler2D _BrushTex;
uniform vec4 _BrushTex_TexelSize;
uniform vec4 _BrushColor;
uniform float _PatternScale;
uniform vec4 _BrushScale;
void main() {
  vec2 tileSize = max(_BrushTex_TexelSize.zw, vec2(1.0)) * max(_PatternScale * _BrushScale.x, 1e-3);
  vec4 c = texture(_BrushTex, fract(gl_FragCoord.xy / tileSize)) * _BrushColor;
  float r = length(v_UV - vec2(0.5)) * 2.0;
  float tip = 1.0 - smoothstep(0.8, 1.0, r);
  o_Color = vec4(c.rgb, c.a * tip);
}
)");
  s.defaults.SetFloat("_PatternScale", 1.0f);
  s.defaults.SetVector("_BrushScale", engine::Vec4{1, 1, 0, 0});
  s.defaults.SetColor("_BrushColor", engine::Color::White());
  return s;
}

}  // namespace

bool EnsurePaintShaders() {
  engine::gpu::Device* device = engine::RenderSystem::CurrentDevice();
  if (!device) return false;
  // One failed registration does not stop the others, but it makes the result false.
  bool ok = true;
  if (!device->HasShader(kPaintableShader)) ok &= device->RegisterShader(kPaintableShader, Paintable());
  if (!device->HasShader(kBrushShader)) ok &= device->RegisterShader(kBrushShader, Brush());
  if (!device->HasShader(kPatternShader)) ok &= device->RegisterShader(kPatternShader, Pattern());
  return ok;
}

engine::gpu::Material SpriteMaterial() {
  EnsurePaintShaders();
  return engine::gpu::Material(kPaintableShader);
}

engine::gpu::Material BrushMaterial() {
  EnsurePaintShaders();
  return engine::gpu::Material(kBrushShader);
}

engine::gpu::Material PatternMaterial() {
  EnsurePaintShaders();
  return engine::gpu::Material(kPatternShader);
}

}  // namespace PaintingGame
