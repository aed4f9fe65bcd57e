#pragma once
// A backdrop shown at one texel a pixel, its corners on whole pixels, looks the same
// point-sampled as filtered: every pixel centre falls on a texel centre, where the bilinear
// weights are one and zero. The software rasteriser shades a point-sampled picture about a
// third faster, and a backdrop is redrawn under whatever moves over it, so this keeps the
// sprite's texture point-sampled while that holds, and filtered when it does not (a window
// can be resized, a camera can zoom; the check runs again whenever the camera's pixel size,
// orthographic size or position changes).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class SpriteRenderer;
}

class PixelExactBackdrop : public engine::Component {
 public:
  std::string TypeName() const override { return "PixelExactBackdrop"; }

  // Whether a picture `texelsWide` x `texelsHigh` whose corners land at these screen points
  // (pixels) covers exactly one pixel a texel, upright, on the pixel grid.
  static bool ShowsTexelPerPixel(engine::Vec3 bottomLeft, engine::Vec3 bottomRight, engine::Vec3 topLeft,
                                 float texelsWide, float texelsHigh);

 protected:
  void Start() override { Check(); }
  void LateUpdate() override;

 private:
  void Check();

  // The camera last checked against: its pixels, orthographic size and position.
  int _checkedWidth = -1, _checkedHeight = -1;
  float _checkedSize = -1;
  engine::Vec3 _checkedPosition{};
};
