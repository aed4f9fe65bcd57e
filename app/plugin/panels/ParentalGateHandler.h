#pragma once
// The parental gate: the adult types a year of birth on a ten-key pad and passes only if
// the age comes out between 18 and 100. The caller's action runs 0.5 s after a correct
// year; nothing runs on a wrong one or when the gate is closed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VedeZerEdodoz {

class ParentalGateHandler : public engine::Component {
 public:
  static inline const std::string InputTextsPanelLabel = "[InputTextsPanel]";
  static inline const std::string InputButtonsPanelLabel = "[InputNumbersPanel]";
  static constexpr int MinAge = 18;
  static constexpr int MaxAge = 100;
  static constexpr float Duration = 0.5f;
  // Under the build's gate-links setting, three wrong answers in a row make the gate
  // rest this long (real seconds) before it takes an answer again: random mashing would
  // otherwise pass in minutes.
  static constexpr int kRefusalsBeforeRest = 3;
  static constexpr double kRestSeconds = 30;

  engine::Ref<engine::GameObject> parentalGate;

  void ShowParentalGate(std::function<void()> onAccessGranted);
  void HideParentalGate();
  void OnButtonClicked(int number);
  bool IsShowing() const { return parentalGate && parentalGate->activeSelf(); }

  // The device's local clock; tests pin the year.
  static inline std::function<int()> currentYear;

 protected:
  void Start() override;

 private:
  void ResetGate();
  void Validate(const std::string& typed);
  static int CurrentYear();
  std::vector<engine::Ref<engine::Text>> _inputTexts;
  std::vector<engine::Ref<engine::Button>> _inputButtons;
  std::function<void()> _onAccessGranted;
  int _refusalsInARow = 0;
  double _restUntil = 0;  // real seconds
};

}  // namespace VedeZerEdodoz
