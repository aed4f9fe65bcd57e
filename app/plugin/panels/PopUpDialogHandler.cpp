/*
 * Fills one shared dialog with texts and up to two buttons, then has the common canvas slide it
 * in. Every Show variant begins with Reset, which empties the texts and hides and unbinds both
 * buttons, so nothing of the previous dialog remains on screen. The callers' actions are kept in
 * members; a button tap runs its action and then hides the dialog.
 */
#include "app/plugin/panels/PopUpDialogHandler.h"

#include "app/plugin/panels/CommonCanvasHandler.h"
#include "app/plugin/panels/PanelButtons.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VedeZerEdodoz {

void PopUpDialogHandler::Start() {
  // The labels are looked up before Reset, which clears their text along with the other fields.
  if (positiveBtn) _positiveBtnLabel = FirstText(positiveBtn->gameObject());
  if (negativeBtn) _negativeBtnLabel = FirstText(negativeBtn->gameObject());
  Reset();
  if (popUpDailog)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*popUpDailog);
}

void PopUpDialogHandler::Reset() {
  for (auto* t : {titleField.Get(), messageField.Get(), _positiveBtnLabel.Get(), _negativeBtnLabel.Get()})
    if (t) t->SetText("");
  for (auto* b : {positiveBtn.Get(), negativeBtn.Get()})
    if (b) {
      // Without this, handlers would pile up on the reused buttons, and one tap would run the
      // action once for each earlier dialog.
      b->onClick.Clear();
      b->gameObject().SetActive(false);
    }
}

void PopUpDialogHandler::Show(const std::string& title, const std::string& message) {
  if (titleField) titleField->SetText(title);
  if (messageField) messageField->SetText(message);
  if (popUpDailog)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *popUpDailog);
}

// With both buttons hidden, this dialog stays up until HidePopUpDialog is called.
void PopUpDialogHandler::ShowPopUpWithNoButton(const std::string& title, const std::string& message) {
  Reset();
  Show(title, message);
}

void PopUpDialogHandler::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                                   const std::string& btnLabel, std::function<void()> onBtnClick) {
  Reset();
  if (titleField) titleField->SetText(title);
  if (messageField) messageField->SetText(message);
  engine::Ref<PopUpDialogHandler> self = this;
  if (positiveBtn) {
    positiveBtn->gameObject().SetActive(true);
    if (_positiveBtnLabel) _positiveBtnLabel->SetText(btnLabel);
    positiveBtn->onClick.Add([self] { if (self) self->OnPositive(); });
  }
  // The action is stored before the dialog appears, so a tap finds this dialog's action and not
  // the last one's.
  _onPositiveBtnClicked = std::move(onBtnClick);
  Show(title, message);
}

void PopUpDialogHandler::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                                   const std::string& positivebtnLabel,
                                                   std::function<void()> onPositiveBtnClick,
                                                   const std::string& negativebtnLabel,
                                                   std::function<void()> onNegativeBtnClick) {
  // This call has to come first: its Reset would hide and unbind the negative button if that were
  // set up earlier. The slide has therefore already started when the second button is switched on.
  ShowPopUpWithSingleButton(title, message, positivebtnLabel, std::move(onPositiveBtnClick));
  engine::Ref<PopUpDialogHandler> self = this;
  if (negativeBtn) {
    negativeBtn->gameObject().SetActive(true);
    if (_negativeBtnLabel) _negativeBtnLabel->SetText(negativebtnLabel);
    negativeBtn->onClick.Add([self] { if (self) self->OnNegative(); });
  }
  _onNegativeBtnClicked = std::move(onNegativeBtnClick);
}

void PopUpDialogHandler::HidePopUpDialog() {
  if (popUpDailog)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *popUpDailog);
}

void PopUpDialogHandler::OnPositive() {
  // An empty action is allowed, and the button then just closes the dialog. Otherwise the action
  // runs while the dialog is still up.
  if (_onPositiveBtnClicked) _onPositiveBtnClicked();
  HidePopUpDialog();
}

void PopUpDialogHandler::OnNegative() {
  if (_onNegativeBtnClicked) _onNegativeBtnClicked();
  HidePopUpDialog();
}

}  // namespace VedeZerEdodoz
