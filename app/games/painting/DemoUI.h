#pragma once
// A plain tool bar for trying the brush engine: each button sets one brush type.
#include "engine/core/Component.h"

namespace PaintingGame {

class BrushController;
class InputController;

class DemoUI : public engine::Component {
 public:
  void Stroke();
  void Marker();
  void Spray();
  void Pattern();
  void Fill();
  void Eraser();
  void Mirror();  // with one colour per mirrored copy
  void Color();   // any hue, saturation and value
  void Save();    // the pressed paintable's layer into "Test"

  std::string TypeName() const override { return "DemoUI"; }

 protected:
  void Awake() override;
  bool WantsUpdates() const override { return false; }

 private:
  BrushController* _brush = nullptr;
  InputController* _input = nullptr;
};

}  // namespace PaintingGame
