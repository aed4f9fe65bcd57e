/*
 * Each frame Update takes a sample from the pointer and then from the first touch, and afterwards
 * uploads the nail's buffer if that is due. HitTest turns a screen position into a texel, Stamp
 * marks it, and DrawPath fills the way from the previous one. Every stamp goes through ForEachRun,
 * which clips the disc and hands out whole rows to write. pixelUV, pixelUVOld and
 * m_Went_outside_Nail carry a stroke from frame to frame, while m_Texture_Needs_Update marks
 * changes not uploaded yet. Mode and painting state are read from GamePlayHandler.
 */
#include "app/games/nails/Coloring.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "app/games/nails/GamePlayHandler.h"
#include "app/games/nails/InterfaceGuard.h"
#include "app/games/nails/NailCollider.h"
#include "app/games/nails/SFXsound.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"

using engine::Input;
using engine::Vec2;
using engine::Vec3;

engine::Ref<Coloring> Coloring::instance;
engine::Ref<Coloring_Mesh> Coloring::Active_Instance;

namespace {

// The % of C++ keeps the sign of the value: -1 % 8 is -1, while this gives 7, a usable index. The
// modulus must be above zero.
int FloorMod(int value, int modulus) {
  int r = value % modulus;
  return r < 0 ? r + modulus : r;
}

}  // namespace

void Coloring::Start() {
  instance = this;
  m_MainCamera = engine::Camera::main();
  if (auto* go = engine::GameObject::Find("EventSystem"))
    m_EventSystem = go->GetComponent<engine::EventSystem>();
  InitializeEverything();
}

void Coloring::OnDestroy() {
  if (instance.Get() == this) instance = nullptr;
  Active_Instance = nullptr;
}

void Coloring::Update() {
  if (GamePlayHandler::Showing_Hand || !GamePlayHandler::isColoring) {
    // Painting just stopped (back to the hand, or stickers): the last dabs since the
    // previous upload would otherwise never reach the nail's texture.
    if (m_Texture_Needs_Update && Active_Instance) UpdateTexture();
    return;
  }
  if (!Active_Instance || !Active_Instance->HasCanvas()) return;
  // The main camera may not have existed yet when Start ran.
  if (!m_MainCamera) m_MainCamera = engine::Camera::main();
  if (!m_MainCamera) return;
  MousePaint();
  TouchPaint();
  double now = engine::World::Current().clock().time();
  // Dabs made during the wait keep the flag set, so they go up in a later frame even if the
  // pointer has lifted by then. After an upload at 2.0 s the next comes after 2.1 s.
  if (m_Texture_Needs_Update && now > m_Next_Texture_Update) {
    m_Next_Texture_Update = now + m_Texture_Update_Speed;
    UpdateTexture();
  }
}

void Coloring::UpdateTexture() {
  m_Texture_Needs_Update = false;
  if (Active_Instance) Active_Instance->UploadPixels();
}

// ---- settings

void Coloring::ChangeBrushSize(int size) {
  m_BrushSize = size;
  if (GamePlayHandler* game = GamePlayHandler::Instance.Get()) game->HighlightBrush(size);
  SFXsound::PlaySound("color options select");
  UpdateBrushSettings();
}

void Coloring::UpdateBrushSettings() {
  const int size = std::max(0, m_BrushSize);
  m_BrushSize_X_1 = 2 * size;
  m_BrushSize_X_BrushSize = size * size;
  m_BrushSize_X_4 = 4 * size * size;
  m_brushSize_Div_4 = size / 4;
  m_RowReach.assign(static_cast<std::size_t>(2 * size), 0);
  for (int ty = -size; ty < size; ++ty) {
    // Starts at the full radius and shrinks until the point lies in the disc. For size 5 and ty -3
    // it stops at 4, as 16 + 9 = 25. It ends at 0 at the latest, because |ty| is never above size.
    int reach = size;
    while (reach * reach + ty * ty > m_BrushSize_X_BrushSize) --reach;
    m_RowReach[static_cast<std::size_t>(ty + size)] = reach;
  }
}

void Coloring::InitializeEverything() {
  UpdateBrushSettings();
  SetPaintColor(m_Paint_Color);
}

void Coloring::SetPaintColor(Rgba8 colour) {
  m_Paint_Color = colour;
  // The blend share for mode 3 comes to alpha / 255 times the strength. An opaque colour at
  // strength 0.01 gives 255 / 25500 = 0.01. A strength of zero would divide by zero.
  m_Brush_Alpha_Strength_Val = 255.0f / m_Brush_Alpha_Strength;
  m_Alpha_Lerp_Val = colour.a / m_Brush_Alpha_Strength_Val;
}

void Coloring::SetBrushAlphaStrength(float value) { m_Brush_Alpha_Strength_Val = 255.0f / value; }

// Expects four bytes per pixel. In a pattern 2 wide and 3 high, pixel (1, 0) moves from byte 4 to
// byte 12. DrawPatternCircle relies on this order.
void Coloring::ReadCustomPatterns(const engine::Texture2D& texture) {
  const int w = texture.width(), h = texture.height();
  std::span<const std::uint8_t> raw = texture.GetRawTextureData();
  m_Custom_Pattern_Width = w;
  m_Custom_Pattern_Height = h;
  m_PatternBrushBytes.assign(static_cast<std::size_t>(4 * w * h), 0);
  // Column by column, so a stamp row walks the pattern one column per texel.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      std::memcpy(&m_PatternBrushBytes[static_cast<std::size_t>(4 * (x * h + y))],
                  &raw[static_cast<std::size_t>(4 * (x + y * w))], 4);
}

// ---- stamps

template <typename Write>
void Coloring::ForEachRun(int x, int y, Write write) {
  Coloring_Mesh* nail = Active_Instance.Get();
  if (!nail || !nail->HasCanvas()) return;
  // m_BrushSize is public and can change without UpdateBrushSettings; the row table must match it
  // before it is indexed below.
  if (static_cast<int>(m_RowReach.size()) != 2 * m_BrushSize) UpdateBrushSettings();
  const int size = m_BrushSize, w = nail->m_texWidth, h = nail->m_texHeight;
  for (int ty = -size; ty < size; ++ty) {
    const int row = y + ty;
    if (row < 0 || row >= h) continue;
    const int reach = m_RowReach[static_cast<std::size_t>(ty + size)];
    const int x0 = std::max(0, x - reach);
    // The right side stops at size - 1, so a row is at most 2 * size texels: for size 24, x - 24
    // to x + 23. DrawCircle's colour row is just that long, and one more texel would read past its
    // end.
    const int x1 = std::min(w - 1, x + std::min(reach, size - 1));
    if (x0 <= x1) write(*nail, row, x0, x1);
  }
}

void Coloring::DrawCircle(int x, int y) {
  const std::uint8_t colour[4] = {m_Paint_Color.r, m_Paint_Color.g, m_Paint_Color.b, m_Paint_Color.a};
  const std::size_t width = 4 * static_cast<std::size_t>(2 * std::max(1, m_BrushSize));
  // The row holds one repeated colour, so comparing its first pixel is enough. It grows for a
  // larger brush and is kept for a smaller one.
  if (m_ColourRow.size() < width || std::memcmp(m_ColourRow.data(), colour, 4) != 0) {
    m_ColourRow.resize(width);
    for (std::size_t i = 0; i < width; i += 4) std::memcpy(&m_ColourRow[i], colour, 4);
  }
  ForEachRun(x, y, [&](Coloring_Mesh& nail, int row, int x0, int x1) {
    std::uint8_t* out = nail.m_pixels.data() + 4 * (static_cast<std::size_t>(row) * nail.m_texWidth + x0);
    std::memcpy(out, m_ColourRow.data(), 4 * static_cast<std::size_t>(x1 - x0 + 1));
  });
}

void Coloring::DrawPatternCircle(int x, int y) {
  const int W = m_Custom_Pattern_Width, H = m_Custom_Pattern_Height;
  const int length = static_cast<int>(m_PatternBrushBytes.size());
  if (W <= 0 || H <= 0 || length < 4) return;
  const std::uint8_t* pattern = m_PatternBrushBytes.data();
  // A table of exactly W x H pixels never needs the wrap into its length.
  const bool whole = length == 4 * W * H;
  ForEachRun(x, y, [&](Coloring_Mesh& nail, int row, int x0, int x1) {
    std::uint8_t* out = nail.m_pixels.data() + 4 * (static_cast<std::size_t>(row) * nail.m_texWidth);
    // The pattern is anchored to the texture and not to the brush, so overlapping stamps continue
    // the same tiling. With a 64 x 64 pattern, row 70 and column 130 read pattern row 6, column 2.
    const int yy = FloorMod(row, H);
    int xx = FloorMod(x0, W);
    for (int X = x0; X <= x1; ++X) {
      const int k = (yy + xx * H) * 4;
      std::memcpy(out + 4 * X, pattern + (whole ? k : FloorMod(k, length)), 4);
      if (++xx == W) xx = 0;
    }
  });
}

void Coloring::DrawHighlightCircle(int x, int y) {
  const float t = m_Alpha_Lerp_Val;
  const float paint[4] = {float(m_Paint_Color.r), float(m_Paint_Color.g), float(m_Paint_Color.b),
                          float(m_Paint_Color.a)};
  ForEachRun(x, y, [&](Coloring_Mesh& nail, int row, int x0, int x1) {
    std::uint8_t* out = nail.m_pixels.data() + 4 * (static_cast<std::size_t>(row) * nail.m_texWidth);
    for (int i = 4 * x0; i < 4 * (x1 + 1); ++i) {
      const float old = out[i];
      // Moves each channel, alpha included, the share t towards the paint: at t = 0.1, 100 under
      // 200 becomes 110. Stamping again blends further, unlike the other modes. The index starts
      // at a multiple of 4, so i & 3 picks the channel.
      out[i] = static_cast<std::uint8_t>(static_cast<int>(old + (paint[i & 3] - old) * t));
    }
  });
}

void Coloring::EraseWithImage(int x, int y) {
  // Inside the texture the unpainted texel sits at the same offset, so a run is one copy.
  ForEachRun(x, y, [&](Coloring_Mesh& nail, int row, int x0, int x1) {
    // The copy uses one offset for both buffers, so their sizes must agree.
    if (nail.m_clearPixels.size() != nail.m_pixels.size()) return;
    const std::size_t start = 4 * (static_cast<std::size_t>(row) * nail.m_texWidth + x0);
    std::memcpy(nail.m_pixels.data() + start, nail.m_clearPixels.data() + start,
                4 * std::size_t(x1 - x0 + 1));
  });
}

void Coloring::Stamp(Vec2 texel) {
  const int x = static_cast<int>(texel.x), y = static_cast<int>(texel.y);
  switch (GamePlayHandler::Drawing_Mode) {
    case 1:
    case 2:
      DrawPatternCircle(x, y);
      break;
    case 3:
      DrawHighlightCircle(x, y);
      break;
    case 4:
      EraseWithImage(x, y);
      break;
    default:
      DrawCircle(x, y);
      break;
  }
}

// ---- paths

template <typename StampFn>
void Coloring::Walk(Vec2 from, Vec2 to, bool sparse, StampFn stamp) {
  // A Bresenham line that moves along one axis per step, so (0, 0) to (3, 1) passes (1, 0), (2, 0)
  // and (3, 0). Both ends are visited.
  int x = static_cast<int>(from.x), y = static_cast<int>(from.y);
  const int x1 = static_cast<int>(to.x), y1 = static_cast<int>(to.y);
  const int dx = std::abs(x1 - x), dy = std::abs(y1 - y);
  const int sx = x < x1 ? 1 : -1, sy = y < y1 ? 1 : -1;
  int err = dx - dy;
  int counter = 0;
  for (;;) {
    if (!sparse) {
      stamp(x, y);
    } else if (++counter > m_brushSize_Div_4) {
      stamp(x, y);
      counter = 0;
    }
    if (x == x1 && y == y1) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x += sx;
    } else if (e2 < dx) {
      err += dx;
      y += sy;
    }
  }
}

void Coloring::DrawPath(Vec2 from, Vec2 to) {
  switch (GamePlayHandler::Drawing_Mode) {
    case 1:
    case 2:
      Walk(from, to, true, [this](int x, int y) { DrawPatternCircle(x, y); });
      break;
    case 3:
      // Spacing matters here, since a stamp at every texel would blend the colour in many times
      // over.
      Walk(from, to, true, [this](int x, int y) { DrawHighlightCircle(x, y); });
      break;
    case 4:
      Walk(from, to, false, [this](int x, int y) { EraseWithImage(x, y); });
      break;
    default:
      Walk(from, to, false, [this](int x, int y) { DrawCircle(x, y); });
      break;
  }
}

// ---- input

bool Coloring::PointerOverInterface() const {
  // The selection a tapped tool button keeps is not asked: it lasts until the next press
  // lands, so heeding it would swallow the landing frame of the next stroke.
  return nails::PointerOverInterface(Vec2{Input::mousePosition().x, Input::mousePosition().y});
}

bool Coloring::HitTest(Vec3 screen, Vec2& texel) {
  Coloring_Mesh* nail = Active_Instance.Get();
  if (!nail || !m_MainCamera) return false;
  auto hit = NailCollider::RaycastAll(m_MainCamera->ScreenPointToRay(screen), paintLayerMask);
  if (!hit) return false;
  // A coordinate of 1 gives a texel one past the edge; ForEachRun clips it. On a miss texel is
  // left unchanged.
  texel = Vec2{hit->textureCoord.x * nail->m_texWidth, hit->textureCoord.y * nail->m_texHeight};
  return true;
}

void Coloring::FinishSample() {
  if (!m_Texture_Needs_Update) return;
  // After a trip off the nail the path starts at the point of return, so no line is drawn across
  // the gap.
  if (m_Went_outside_Nail) {
    engine::Log::Info("changed old pixel " + std::to_string(pixelUV.x) + ", " + std::to_string(pixelUV.y));
    m_Went_outside_Nail = false;
    pixelUVOld = pixelUV;
  }
  DrawPath(pixelUVOld, pixelUV);
  pixelUVOld = pixelUV;
}

void Coloring::MousePaint() {
  if (PointerOverInterface()) return;
  const bool pressed = Input::GetMouseButtonDown(0);
  // Forgets the last stroke's position, so a new tap on the same spot still passes the distance
  // test below.
  if (pressed) current_point = Vec3{};
  if (Input::GetMouseButton(0)) {
    const Vec3 pointer = Input::mousePosition();
    Vec2 texel;
    if (!HitTest(pointer, texel)) {
      m_Went_outside_Nail = true;
      return;
    }
    const Vec3 d = pointer - current_point;
    // A pointer at rest takes no new sample, which keeps mode 3 from growing denser under a still
    // finger.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= 1e-10f) {
      current_point = pointer;
      pixelUVOld = pixelUV;
      pixelUV = texel;
      Stamp(pixelUV);
      m_Texture_Needs_Update = true;
    }
  }
  if (pressed) {
    Vec2 texel;
    if (!HitTest(Input::mousePosition(), texel)) {
      engine::Log::Info(" 2nd  Outside nail");
      return;
    }
    // A stroke starts where the finger lands, not where the last one ended.
    pixelUVOld = pixelUV;
  }
  FinishSample();
}

void Coloring::TouchPaint() {
  if (Input::touchCount() == 0) return;
  const engine::Touch touch = Input::GetTouch(0);
  if (PointerOverInterface()) return;
  // A resting or lifted finger adds nothing.
  if (touch.phase != engine::TouchPhase::Began && touch.phase != engine::TouchPhase::Moved) return;
  Vec2 texel;
  if (!HitTest(Vec3{touch.position.x, touch.position.y, 0}, texel)) {
    m_Went_outside_Nail = true;
    return;
  }
  pixelUVOld = pixelUV;
  pixelUV = texel;
  Stamp(pixelUV);
  m_Texture_Needs_Update = true;
  // The connecting path comes from the pointer path (the first touch is also the pointer);
  // here both ends are the touch's own texel.
  if (m_Went_outside_Nail) {
    engine::Log::Info("changed old pixel " + std::to_string(pixelUV.x) + ", " + std::to_string(pixelUV.y));
    m_Went_outside_Nail = false;
  }
  // A path of one texel: modes 0 and 4 stamp it once more, while the spaced modes at radius 24
  // count only to 1 and add nothing.
  DrawPath(pixelUV, pixelUV);
}
