#pragma once
// The parent's way back to the advertising consent choice. The button goes away where it
// can do nothing (no network, or no privacy options needed here), and can be tapped only
// while the consent service says privacy options are required; "undetermined" keeps it,
// greyed out.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
}

namespace VedeZerEdodoz::Scripts {

class PrivacyOptionsButton : public engine::Component {
 public:
  engine::Ref<engine::Button> privacyButton;  // the button on this object, found when created

  void ShowPrivacyOptionsForm();
  // Tappable exactly when privacy options are required (the coordinator calls this after
  // each consent answer).
  void RefreshInteractable();

  std::string TypeName() const override { return "PrivacyOptionsButton"; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  bool _bound = false;
};

}  // namespace VedeZerEdodoz::Scripts
