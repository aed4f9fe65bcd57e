/*
 * Keeps a set of toggles exclusive by switching members off one by one. Toggles are held as Ref
 * handles, and the methods that read or change their state work on the list from Members(), which
 * leaves out toggles that are gone.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine {

// Builds a fresh list in registration order, so a listener run by SetIsOn can register or
// unregister toggles without upsetting the caller's loop.
std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (const auto& t : _toggles)
    if (t) out.push_back(t.Get());
  return out;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
  for (const auto& t : _toggles)
    if (t.Get() == toggle) return;
  _toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
  std::erase_if(_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.Get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
  for (Toggle* t : Members()) {
    if (t == toggle) continue;
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : Members())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members())
    if (t->isOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
  auto on = ActiveToggles();
  return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
  bool old = allowSwitchOff;
  // Raised only while the loop runs, so listeners called from it see true.
  allowSwitchOff = true;
  for (Toggle* t : Members()) {
    if (sendCallback)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
  allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
  std::vector<Toggle*> members = Members();
  if (!allowSwitchOff && !AnyTogglesOn() && !members.empty()) {
    members.front()->SetIsOn(true);
    NotifyToggleOn(members.front());
  }
  std::vector<Toggle*> on = ActiveToggles();
  // The earliest registered toggle wins: with A off, B on and C on, the list is B, C and only C
  // goes off.
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->SetIsOn(false);
}

}  // namespace engine
