#pragma once
// A number toggle of the mandala: when it turns on, every new stroke is repeated this
// many times around the centre; its background turns yellow while it is the one chosen.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Image;
class Toggle;
}  // namespace engine

class PointSelectionToggleHandler : public engine::Component {
 public:
  static constexpr engine::Color kChosenColor{1, 0.92156863f, 0.015686275f, 1};

  // True until a number toggle first turns on.
  static bool _isFirstTime;

  engine::Ref<engine::Image> _backgroundImg;
  int _num = 0;

  // Stores the count, listens to the toggle and at once re-announces its state.
  void SetNumber(int num);
  void OnValueChanged(bool on);

  std::string TypeName() const override { return "PointSelectionToggleHandler"; }

 protected:
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  engine::Ref<engine::Toggle> _toggle;
  engine::Event<bool>::Id _listener = 0;
};
