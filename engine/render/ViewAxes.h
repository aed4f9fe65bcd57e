#pragma once
// Which way the camera of a pass looks, for geometry that must face it (particles,
// lines, trails). Screen-overlay passes have no camera: they look down +z.
#include "engine/core/Math.h"

namespace engine {

struct RenderContext;

struct ViewAxes {
  Vec3 position{0, 0, -10};
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  bool orthographic = true;

  static ViewAxes Of(const RenderContext& ctx);
  // Unit direction from a world point towards the viewer.
  Vec3 ToViewer(Vec3 point) const;
};

}  // namespace engine
