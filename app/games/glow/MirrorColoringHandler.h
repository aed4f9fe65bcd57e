#pragma once
// Mirror drawing: every stroke has a twin mirrored across the screen's vertical centre
// line (world x = 0). The twin is a child of the stroke, so it is undone, redone and
// deleted with it.
#include "app/games/glow/GlowColoringHandler.h"

class MirrorColoringHandler : public GlowColoringHandler {
 public:
  engine::ObjectTemplate _childTrailPrefab;
  engine::Ref<engine::GameObject> _mirrorGO;

  void CreateTrailObj(engine::Vec3 targetPos) override;
  void UpdatePosition(engine::Vec3 pos) override;

  std::string TypeName() const override { return "MirrorColoringHandler"; }
};
