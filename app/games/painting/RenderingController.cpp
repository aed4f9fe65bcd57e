/*
 * Turns the stamp points that the input controller queued into draws on the active paintable's
 * buffer. DrawQueuedPoints works out the aspect correction, binds the buffer and sends the points
 * through DrawPoint, which sets up the material for the brush type and then stamps, sprays,
 * mirrors or clears. The stamping paths all end in Stamp, which draws with whatever colour and
 * blend mode the material holds at that moment, so these have to be set first.
 */
#include "app/games/painting/RenderingController.h"

#include <cmath>
#include <vector>

#include "app/games/painting/BrushController.h"
#include "app/games/painting/InputController.h"
#include "app/games/painting/Paintable.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderSystem.h"

namespace PaintingGame {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kSprayDots = 10;
}  // namespace

// The angle is in degrees and turns counter-clockwise: {1, 0} by 90 gives {0, 1}.
engine::Vec2 RenderingController::RotateVector(engine::Vec2 v, float angle) {
  float r = angle * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

void RenderingController::DrawQueuedPoints() {
  InputController* input = inputController.Get();
  if (!input || !brushController) return;
  Paintable* target = input->ActivePaintable();
  std::vector<engine::Vec3>& points = input->Points();
  if (!target || !target->Buffer() || points.empty()) return;
  engine::Camera* cam = input->RenderCamera();
  float h = cam ? cam->orthographicSize : 1.0f;

  engine::PixelSize screen = engine::RenderSystem::CurrentFrameSize();
  screenAspect = screen.y > 0 ? static_cast<float>(screen.x) / screen.y : 1.0f;
  bufferAspect = static_cast<float>(target->Buffer()->width()) / target->Buffer()->height();
  // Widens stamps to undo the stretch from the camera's view to the buffer's shape. A 1600 x 800
  // screen and a 1024 x 1024 buffer give 2 / 1 = 2: a stamp twice as wide as high in world units
  // comes out square in buffer pixels, provided the camera has the screen's aspect.
  finalAspect = screenAspect / bufferAspect;
  float camAspect = cam ? cam->aspect() : screenAspect;

  // Kept so that whatever draws next goes to the target that was bound before, not into the
  // painting.
  std::shared_ptr<engine::RenderTexture> previous = engine::Graphics::activeTarget();
  engine::Graphics::SetRenderTarget(target->Buffer());
  // The render camera, centred on the origin: its view is the whole layer.
  engine::Graphics::SetViewProjection(engine::Mat4::Ortho(-h * camAspect, h * camAspect, -h, h, -1000, 1000));
  // A fill or a clear covers the whole layer: once is the same as once per stamp.
  BrushType type = brushController->BrushType();
  if (type == BrushType::Fill || type == BrushType::Clear) DrawPoint(points.back(), *target);
  else
    for (const engine::Vec3& p : points) DrawPoint(p, *target);
  // This is the input controller's own list, not a copy. Points left in it would be stamped again
  // next frame, and additive paint would build up.
  points.clear();
  engine::Graphics::SetRenderTarget(previous);
}

void RenderingController::DrawPoint(engine::Vec3 point, Paintable& target) {
  BrushController& brush = *brushController;
  // A brush scale of 1.6 gives 1.6 * 0.075 = 0.12 world units.
  const float s = brush.BrushScale() * scaleFactor;
  engine::Vec3 scale{finalAspect * s, s, scaleFactor};
  engine::gpu::Material* mat = brush.BrushMat();
  switch (brush.BrushType()) {
    case BrushType::Stroke:
    case BrushType::Marker:
      mat->SetBlendOp(engine::gpu::BlendOp::Add);
      mat->SetColor("_BrushColor", brush.BrushColor());
      // Only the width is halved, so the stamp is no longer even and the brush rotation shows in
      // the line.
      if (brush.BrushType() == BrushType::Marker) scale.x *= 0.5f;
      Stamp(point, scale, false);
      break;
    case BrushType::Spray:
      mat->SetBlendOp(engine::gpu::BlendOp::Add);
      mat->SetColor("_BrushColor", brush.BrushColor());
      Spray(point, scale);
      break;
    case BrushType::Pattern:
      mat->SetBlendOp(engine::gpu::BlendOp::Add);
      brush.PatternMat()->SetColor("_BrushColor", brush.BrushColor());
      brush.PatternMat()->SetVector("_BrushScale", engine::Vec4{1, finalAspect, 0, 0});
      Stamp(point, scale, true);
      break;
    case BrushType::Fill:
      engine::Graphics::ClearRenderTarget(true, true, brush.BrushColor());
      break;
    case BrushType::Mirror:
      mat->SetBlendOp(engine::gpu::BlendOp::Add);
      Mirror(point, scale);
      break;
    case BrushType::Eraser:
      // Reverse subtract is the layer minus the stamp, so the eraser takes away from what is there
      // where the other brushes add to it.
      mat->SetBlendOp(engine::gpu::BlendOp::ReverseSubtract);
      mat->SetColor("_BrushColor", engine::Color::Black());
      Stamp(point, scale, false);
      break;
    case BrushType::Clear:
      engine::Graphics::ClearRenderTarget(true, true, engine::Color::Clear());
      break;
  }
  (void)target;
}

void RenderingController::Stamp(engine::Vec3 position, engine::Vec3 scale, bool pattern) {
  BrushController& brush = *brushController;
  // The mesh is scaled first, then turned about z, then moved, so the brush rotation never shifts
  // the stamp's position.
  trs = engine::Mat4::TRS(position, engine::Quat::Euler({0, 0, brush.BrushRotation()}), scale);
  engine::Graphics::DrawMeshNow(pattern ? brush.PatternMesh() : brush.BrushMesh(), trs,
                                pattern ? *brush.PatternMat() : *brush.BrushMat());
}

void RenderingController::Spray(engine::Vec3 point, engine::Vec3 scale) {
  const float bs = brushController->BrushScale();
  for (int i = 0; i < kSprayDots; ++i) {
    engine::Vec2 r = engine::Random::Shared().InsideUnitCircle();
    Stamp(point + engine::Vec3{r.x * finalAspect * bs, r.y * bs, 0}, scale * 0.1f, false);
  }
}

// Repeats the stamp at equal angles around the origin, the centre of the layer: 4 lines give 0,
// 90, 180 and 270 degrees, the first being the touched point itself. Only positions turn; each
// stamp keeps the brush's own rotation. With a count of zero the loop does not run, so the
// division by n is never reached.
void RenderingController::Mirror(engine::Vec3 point, engine::Vec3 scale) {
  BrushController& brush = *brushController;
  const int n = brush.LineCount();
  for (int i = 0; i < n; ++i) {
    // Lines beyond the end of the colour list fall back to the brush colour.
    bool own = brush.UseMultipleColors() && i < static_cast<int>(brush.LineColors().size());
    brush.BrushMat()->SetColor("_BrushColor", own ? brush.LineColors()[i] : brush.BrushColor());
    engine::Vec2 at = RotateVector({point.x, point.y}, i * 360.0f / n);
    Stamp({at.x, at.y, 0}, scale, false);
  }
}

}  // namespace PaintingGame
