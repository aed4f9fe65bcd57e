/*
 * Keeps the brush's settings and pushes each change on to the two materials and to the trail
 * colour of the input controller. Awake makes sure both materials exist, then sends the stored
 * colour, textures and scale through the same setters that callers use, so template values and
 * later changes take one path. Setting a tip or pattern sprite also rebuilds its mesh.
 */
#include "app/games/painting/BrushController.h"

#include "app/games/painting/InputController.h"
#include "app/games/painting/PaintShaders.h"

namespace PaintingGame {

void BrushController::Awake() {
  if (!brushMat) brushMat = std::make_shared<engine::gpu::Material>(BrushMaterial());
  if (!patternhMat) patternhMat = std::make_shared<engine::gpu::Material>(PatternMaterial());
  // The setters skip a material that is still null, so these calls must follow the creation above
  // or the stored values would not reach the shaders.
  SetBrushColor(brushColor);
  SetBrushTexture(brushTexture);
  SetPatternTexture(patternTexture);
  SetPatternScale(patternScale);
}

void BrushController::SetBrushColor(engine::Color colour) {
  brushColor = colour;
  // Picking a single colour ends multi-colour drawing; a caller that wants both must switch it on
  // again afterwards.
  useMultipleColors = false;
  if (inputController) inputController->SetTrailColor(colour);
}

void BrushController::SetBrushTexture(std::shared_ptr<engine::Sprite> sprite) {
  brushTexture = std::move(sprite);
  if (brushMat) brushMat->SetTexture("_BrushTex", brushTexture ? brushTexture->texture : nullptr);
  _brushMesh = spriteToMesh.ConvertToMesh(brushTexture.get());
}

void BrushController::SetPatternTexture(std::shared_ptr<engine::Sprite> sprite) {
  patternTexture = std::move(sprite);
  if (patternTexture && patternTexture->texture && inputController) {
    // A pattern has no single colour; the fingertip glows in the pattern's average.
    engine::gpu::Image pixels =
        patternTexture->pixels ? *patternTexture->pixels : patternTexture->texture->ReadPixels();
    inputController->SetTrailColor(AverageColorFromTexture(pixels));
  }
  if (patternhMat) patternhMat->SetTexture("_BrushTex", patternTexture ? patternTexture->texture : nullptr);
  _patternMesh = spriteToMesh.ConvertToMesh(patternTexture.get());
}

void BrushController::SetPatternScale(float s) {
  patternScale = s;
  if (patternhMat) patternhMat->SetFloat("_PatternScale", s);
}

engine::Color BrushController::AverageColorFromTexture(const engine::gpu::Image& pixels) {
  // An empty picture has to leave here, since the division below would otherwise be by zero.
  if (pixels.Empty()) return engine::Color::FromBytes(0, 0, 0, 225);
  unsigned long long r = 0, g = 0, b = 0;
  // Widened before multiplying, so a large picture cannot overflow int.
  const std::size_t count = static_cast<std::size_t>(pixels.width) * pixels.height;
  for (std::size_t i = 0; i < count; ++i) {
    r += pixels.rgba[i * 4];
    g += pixels.rgba[i * 4 + 1];
    b += pixels.rgba[i * 4 + 2];
  }
  // Integer division drops the fraction: two pixels with red 10 and 13 sum to 23 and give 11.
  return engine::Color::FromBytes(static_cast<unsigned>(r / count), static_cast<unsigned>(g / count),
                                  static_cast<unsigned>(b / count), 225);
}

}  // namespace PaintingGame
