#pragma once
// The app's own rate-us dialog: rate opens the store page (and is remembered for good),
// feedback opens the support mail.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
}

namespace VedeZerEdodoz {

class RateUsDialogHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rateUsDialog;
  engine::Ref<engine::Button> giveFeedbackBtn;

  void OpenRateUsDialog();
  void CloseRateUsDialog();
  void OnClick_RateUs();
  void OnClick_GiveFeedback();

 protected:
  void Start() override;
};

}  // namespace VedeZerEdodoz
