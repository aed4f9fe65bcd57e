#pragma once
// What the cross-promotion screens need from the plugin facade, which sets these when it
// starts: the shared button click, and the parental gate that stands before the home
// screen's links to the maker's other apps. Unset, the click is silent and the gate opens
// at once (tests, and scenes without the facade).
#include <functional>

namespace VedeZerEdodoz {

class MoreAppsHooks {
 public:
  using Action = std::function<void()>;

  // PluginManager::PlaySound(CommonSound::ButtonClick).
  static Action& PlayButtonClick();
  // Runs `open` once the adult has passed the gate (never, if they do not).
  static std::function<void(Action open)>& ParentalGate();

  static void Click();
  static void ThroughParentalGate(Action open);
};

}  // namespace VedeZerEdodoz
