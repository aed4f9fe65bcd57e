#pragma once
// Decides how many screen pixels make one canvas unit for the canvas on its object, so an
// interface designed for a reference resolution (1080 x 1920 portrait) fits other screens.
// With matchWidthOrHeight 0 the canvas is as wide as the reference and its height follows
// the screen's shape; with 1 it is as high as the reference; between, the two scales are
// blended logarithmically.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class ScreenMatchMode {
    MatchWidthOrHeight,  // blend by matchWidthOrHeight
    Expand,              // the whole reference stays visible (the canvas grows one way)
    Shrink,              // the reference fills the screen (the canvas is cropped one way)
  };

  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution{1080, 1920};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0;  // 0 width .. 1 height
  float scaleFactor = 1;         // ConstantPixelSize: pixels per canvas unit
  float referencePixelsPerUnit = 125;

  // Pixels per canvas unit for a screen of `screen` pixels.
  float ScaleFor(Vec2 screen) const;
  // Sets the canvas's scale factor for its current pixels; the interface pass calls it
  // every frame before placing the canvas.
  void Handle();

  std::string TypeName() const override { return "CanvasScaler"; }

 protected:
  bool WantsUpdates() const override { return false; }
};

}  // namespace engine
