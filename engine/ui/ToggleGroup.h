#pragma once
// At most one toggle on among its members; with allowSwitchOff false, also at least one
// (the first member is turned on when none is).
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class Toggle;

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  // Turns every member but `toggle` off (each off toggle tells its listeners when asked to).
  void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
  void RegisterToggle(Toggle* toggle);
  void UnregisterToggle(Toggle* toggle);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* GetFirstActiveToggle() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // Applies the one-on rule to the members as they are now.
  void EnsureValidState();

  std::string TypeName() const override { return "ToggleGroup"; }

 protected:
  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }
  bool WantsUpdates() const override { return false; }

 private:
  std::vector<Toggle*> Members() const;
  std::vector<Ref<Toggle>> _toggles;
};

}  // namespace engine
