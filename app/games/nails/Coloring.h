#pragma once
// The finger painter of the nail salon: reads the pointer (and the first touch), finds
// the nail texel under it by a ray from the main camera, and stamps round brushes into
// the active nail's buffer, at each sample and along the path between samples. The
// buffer reaches the nail's texture as one block at most every m_Texture_Update_Speed
// seconds, however many stamps landed in between.
//
// Modes (the game's Drawing_Mode): 0 plain colour, 1 and 2 tiled pattern, 3 translucent
// colour, 4 eraser (back to the unpainted nail); unknown values paint plain colour.
#include <cstdint>
#include <vector>

#include "app/games/nails/Coloring_Mesh.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace engine {
class Camera;
class EventSystem;
}  // namespace engine

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

class Coloring : public engine::Component {
 public:
  static engine::Ref<Coloring> instance;
  static engine::Ref<Coloring_Mesh> Active_Instance;

  int paintLayerMask = 1;
  int m_BrushSize = 24;  // radius in texels
  int m_BrushSize_X_1 = 48;
  int m_BrushSize_X_BrushSize = 576;
  int m_BrushSize_X_4 = 2304;
  int m_brushSize_Div_4 = 6;
  Rgba8 m_Paint_Color{255, 0, 0, 255};
  float m_Brush_Alpha_Strength = 0.01f;
  float m_Brush_Alpha_Strength_Val = 255 / 0.01f;
  float m_Alpha_Lerp_Val = 0.1f;

  std::vector<std::uint8_t> m_PatternBrushBytes;  // column by column: pixel (x, y) at 4 * (x * H + y)
  int m_Custom_Pattern_Width = 0;
  int m_Custom_Pattern_Height = 0;

  engine::Vec2 pixelUV;
  engine::Vec2 pixelUVOld;
  engine::Vec3 current_point;
  bool m_Went_outside_Nail = false;
  bool m_Texture_Needs_Update = false;
  double m_Next_Texture_Update = 0;
  float m_Texture_Update_Speed = 0.1f;

  engine::Ref<engine::EventSystem> m_EventSystem;
  engine::Ref<engine::Camera> m_MainCamera;

  void ChangeBrushSize(int size);
  void ReadCustomPatterns(const engine::Texture2D& texture);
  void SetPaintColor(Rgba8 colour);
  void SetBrushAlphaStrength(float value);
  void UpdateBrushSettings();
  void InitializeEverything();
  void UpdateTexture();

  // One stamp of each mode centred on texel (x, y) of the active nail.
  void DrawCircle(int x, int y);
  void DrawPatternCircle(int x, int y);
  void DrawHighlightCircle(int x, int y);
  void EraseWithImage(int x, int y);
  // The current mode's stamp, and its path from one texel to another.
  void Stamp(engine::Vec2 texel);
  void DrawPath(engine::Vec2 from, engine::Vec2 to);

  std::string TypeName() const override { return "Coloring"; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  struct Span {
    int y, x0, x1;  // inclusive texel columns of one row of the disc, already inside the texture
  };
  void MousePaint();
  void TouchPaint();
  bool HitTest(engine::Vec3 screen, engine::Vec2& texel);
  bool PointerOverInterface() const;
  void FinishSample();
  // The rows of the brush disc at (x, y) clipped to the active nail; false when none.
  template <typename Write>
  void ForEachRun(int x, int y, Write write);
  template <typename StampFn>
  void Walk(engine::Vec2 from, engine::Vec2 to, bool sparse, StampFn stamp);

  // Per disc row ty (-size .. size-1): the largest |tx| with tx^2 + ty^2 <= size^2.
  std::vector<int> m_RowReach;
  // The paint colour repeated across a disc's width, so a plain stamp copies whole rows.
  std::vector<std::uint8_t> m_ColourRow;
};
