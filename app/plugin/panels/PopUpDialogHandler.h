/*
 * Declares a popup that is filled by one call: the caller passes the texts and, for each button, a
 * label with the action to run. Two members of the same function type can hold those actions from
 * the show call to a later press.
 */
#pragma once
// A title, a message and zero, one or two buttons.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace VedeZerEdodoz {

class PopUpDialogHandler : public engine::Component {
 public:
  engine::Ref<engine::GameObject> popUpDailog;
  engine::Ref<engine::Text> titleField;
  engine::Ref<engine::Text> messageField;
  engine::Ref<engine::Button> positiveBtn;
  engine::Ref<engine::Button> negativeBtn;

  void ShowPopUpWithNoButton(const std::string& title, const std::string& message);
  // The action is taken by value, so a temporary lambda is fine; anything it captures by reference
  // must still exist when the button is pressed.
  void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnLabel,
                                 std::function<void()> onBtnClick);
  void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                 const std::string& positivebtnLabel, std::function<void()> onPositiveBtnClick,
                                 const std::string& negativebtnLabel, std::function<void()> onNegativeBtnClick);
  void HidePopUpDialog();

 protected:
  void Start() override;

 private:
  void Reset();
  void Show(const std::string& title, const std::string& message);
  void OnPositive();
  void OnNegative();
  engine::Ref<engine::Text> _positiveBtnLabel, _negativeBtnLabel;
  // Calling an empty std::function throws std::bad_function_call, so each needs a test before it
  // is run.
  std::function<void()> _onPositiveBtnClicked, _onNegativeBtnClicked;
};

}  // namespace VedeZerEdodoz
