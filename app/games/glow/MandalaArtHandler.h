#pragma once
// Mandala drawing: every stroke is repeated around the centre of the screen 3, 5, 7, …
// times (the touched stroke included), the count chosen with a row of number toggles.
// The copies are children of the stroke, so undo, redo and delete take them along; each
// stroke keeps the count it was begun with.
#include <vector>

#include "app/games/glow/GlowColoringHandler.h"

namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine

class MandalaArtHandler : public GlowColoringHandler {
 public:
  static constexpr int MIN_POINTS = 3;
  // Strokes per touch, the touched one included; 0 until a number toggle is chosen.
  static int NoOfPoints;

  engine::ObjectTemplate _childTrailPrefab;
  engine::Ref<engine::ToggleGroup> _pointToggleGroup;
  std::vector<engine::Ref<engine::Toggle>> _pointToggles;

  // The current stroke first, then its copies.
  std::vector<engine::Ref<engine::GameObject>> _allPoints;

  void CreateTrailObj(engine::Vec3 targetPos) override;
  void UpdatePosition(engine::Vec3 pos) override;

  std::string TypeName() const override { return "MandalaArtHandler"; }

 protected:
  void Awake() override;
  void StartUp() override;

 private:
  void SetUpToggles();
  void CreatePoints();
};
