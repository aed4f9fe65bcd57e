#pragma once
// A colour toggle of the glow games: its swatch (the toggle's first child) wears the
// colour, and turning it on runs the selection it was given.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Toggle;
}

class ColorSelectionToggleHandler : public engine::Component {
 public:
  engine::Ref<engine::Toggle> _toggle;
  std::function<void()> _onSelection;

  // Colours the swatch, listens to the toggle and at once re-announces its state, so a
  // toggle that is already on makes its selection now.
  void InitToggle(engine::Color colour, std::function<void()> onSelection);

  std::string TypeName() const override { return "ColorSelectionToggleHandler"; }

 protected:
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  void OnValueChanged(bool on);
  engine::Event<bool>::Id _listener = 0;
};
