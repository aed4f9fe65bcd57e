/*
 * Routes the button click and the parental gate to a hook if one is set, otherwise to the
 * PluginManager instance if there is one.
 */
#include "app/moreapps/MoreAppsHooks.h"

#include "app/plugin/PluginManager.h"

namespace VedeZerEdodoz {

// Returned by reference to a function-local static, so assigning to the result installs the hook
// for later calls.
MoreAppsHooks::Action& MoreAppsHooks::PlayButtonClick() {
  static Action hook;
  return hook;
}

std::function<void(MoreAppsHooks::Action)>& MoreAppsHooks::ParentalGate() {
  static std::function<void(Action)> hook;
  return hook;
}

void MoreAppsHooks::Click() {
  if (auto& click = PlayButtonClick())
    click();
  else if (auto* facade = PluginManager::Instance())
    facade->PlaySound(CommonSound::ButtonClick);
}

void MoreAppsHooks::ThroughParentalGate(Action open) {
  // An empty action is dropped here, before any gate is shown for it.
  if (!open) return;
  if (auto& gate = ParentalGate())
    gate(std::move(open));
  else if (auto* facade = PluginManager::Instance())
    facade->ShowParentalGate(std::move(open));
  else
    open();
}

}  // namespace VedeZerEdodoz
