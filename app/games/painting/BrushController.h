#pragma once
// The brush: its type, colour, tip, pattern and sizes, and the materials that draw it.
// The tool panel changes these; the RenderingController reads them at every stamp.
#include <memory>
#include <vector>

#include "app/games/painting/BrushType.h"
#include "app/games/painting/SpriteToMesh.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/render/gpu/Material.h"

namespace PaintingGame {

class InputController;

class BrushController : public engine::Component {
 public:
  using MaterialPtr = std::shared_ptr<engine::gpu::Material>;

  // --- set on the template
  PaintingGame::BrushType brushType = PaintingGame::BrushType::Stroke;
  bool useMultipleColors = false;
  int lineCount = 6;  // mirrored copies
  float brushScale = 1;
  float brushRotation = 0;  // degrees about z
  float patternScale = 0.4f;  // a tile: the pattern picture's size times this, in layer pixels
  engine::Color brushColor{1, 0, 0, 1};
  std::shared_ptr<engine::Sprite> brushTexture;
  std::shared_ptr<engine::Sprite> patternTexture;
  MaterialPtr brushMat;
  MaterialPtr patternhMat;
  std::vector<engine::Color> lineColors;
  engine::Ref<InputController> inputController;

  PaintingGame::BrushType BrushType() const { return brushType; }
  bool UseMultipleColors() const { return useMultipleColors; }
  int LineCount() const { return lineCount; }
  float BrushScale() const { return brushScale; }
  float BrushRotation() const { return brushRotation; }
  engine::Color BrushColor() const { return brushColor; }
  const engine::Mesh& BrushMesh() const { return _brushMesh; }
  const engine::Mesh& PatternMesh() const { return _patternMesh; }
  engine::gpu::Material* BrushMat() const { return brushMat.get(); }
  engine::gpu::Material* PatternMat() const { return patternhMat.get(); }
  const std::vector<engine::Color>& LineColors() const { return lineColors; }
  const std::shared_ptr<engine::Sprite>& PatternTexture() const { return patternTexture; }

  void SetBrushColor(engine::Color colour);
  void SetBrushTexture(std::shared_ptr<engine::Sprite> sprite);
  void SetPatternTexture(std::shared_ptr<engine::Sprite> sprite);
  void SetPatternScale(float s);
  void SetBrushType(PaintingGame::BrushType t) { brushType = t; }
  void SetBrushScale(float v) { brushScale = v; }
  void SetBrushRotation(float v) { brushRotation = v; }
  void SetMirrorPatternCount(int n) { lineCount = n; }
  void SetBrushColorMultiple(bool on) { useMultipleColors = on; }

  // Mean of R, G and B over every pixel (each truncated), alpha 225, as a colour.
  static engine::Color AverageColorFromTexture(const engine::gpu::Image& pixels);

  std::string TypeName() const override { return "BrushController"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }

 private:
  SpriteToMesh spriteToMesh;
  engine::Mesh _brushMesh, _patternMesh;
};

}  // namespace PaintingGame
