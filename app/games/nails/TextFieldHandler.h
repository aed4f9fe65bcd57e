/*
 * Declares a switch for a group of objects, reached through a shared instance; both public calls
 * go through one private helper.
 */
#pragma once
// Hides the salon's text fields until asked to show them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class TextFieldHandler : public engine::Component {
 public:
  // Set in Awake and cleared in OnDestroy; a later handler replaces an earlier one.
  static engine::Ref<TextFieldHandler> Instance;
  // Null entries are allowed and skipped.
  std::vector<engine::Ref<engine::GameObject>> alltextfield;

  void EnableTextField();
  void DisableTextField();
  std::string TypeName() const override { return "TextFieldHandler"; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  bool WantsUpdates() const override { return false; }

 private:
  void ShowAll(bool on);
};
