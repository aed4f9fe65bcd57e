#pragma once
// What the cross-promotion screens need from the plugin facade: the shared button click,
// and the parental gate that stands before the links to the maker's other apps. Both go to
// the facade unless a hook is set (tests); without either, the click is silent and the
// gate opens at once (scenes without the facade).
#include <functional>

namespace VedeZerEdodoz {

class MoreAppsHooks {
 public:
  using Action = std::function<void()>;

  // Overrides of PluginManager::PlaySound(CommonSound::ButtonClick) and ShowParentalGate.
  static Action& PlayButtonClick();
  static std::function<void(Action open)>& ParentalGate();

  static void Click();
  // Runs `open` once the adult has passed the gate (never, if they do not).
  static void ThroughParentalGate(Action open);
};

}  // namespace VedeZerEdodoz
