#pragma once
// The shaders of the painting engine and the materials made from them. They are
// registered on the current device the first time a material is asked for, so a device
// made later (a test's null device, the app's window) gets them too.
//
//   Painting/Sprite   the paintable part: _MainTex with the paint layer _OverlayTex over it
//                     (premultiplied, at _OverlayOpacity); _HideBase 1 shows only the paint,
//                     cut to the part's shape. The paint never leaves the part's alpha.
//   Painting/Brush    _BrushTex's alpha tinted by _BrushColor; "_BlendOp" 0 paints over
//                     the layer, 2 (reverse subtract) takes alpha away: the eraser.
//   Painting/Pattern  _BrushTex repeated across the layer at _PatternScale (x stretched by
//                     _BrushScale.y so the tiles stay square), inside a round soft tip.
#include "engine/render/gpu/Material.h"

namespace PaintingGame {

inline constexpr const char* kPaintableShader = "Painting/Sprite";
inline constexpr const char* kBrushShader = "Painting/Brush";
inline constexpr const char* kPatternShader = "Painting/Pattern";

// Registers the three shaders on the current device when it lacks them; false without one.
bool EnsurePaintShaders();

// The material resource "Sprite" every paintable copies.
engine::gpu::Material SpriteMaterial();
engine::gpu::Material BrushMaterial();
engine::gpu::Material PatternMaterial();

}  // namespace PaintingGame
