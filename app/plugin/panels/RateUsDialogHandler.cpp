#include "app/plugin/panels/RateUsDialogHandler.h"

#include "app/plugin/PluginManager.h"
#include "app/plugin/feedback/EmailHandler.h"
#include "app/plugin/panels/CommonCanvasHandler.h"
#include "engine/prefs/PlayerPrefs.h"

namespace VedeZerEdodoz {

void RateUsDialogHandler::Start() {
  if (rateUsDialog)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->InitPanel(*rateUsDialog);
}

void RateUsDialogHandler::OpenRateUsDialog() {
  if (rateUsDialog)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Show, *rateUsDialog);
}

void RateUsDialogHandler::CloseRateUsDialog() {
  if (rateUsDialog)
    if (auto* canvas = CommonCanvasHandler::Instance()) canvas->SetVisibility(PanelVisibility::Hide, *rateUsDialog);
}

void RateUsDialogHandler::OnClick_RateUs() {
  CloseRateUsDialog();
  // The dialog comes up by itself on the child's screen, so the store is behind the gate.
  // Only a store page that really opened counts as rated; otherwise the dialog may ask
  // again another time.
  auto* f = PluginManager::Instance();
  if (!f) return;
  f->LeaveApp([] {
    auto* facade = PluginManager::Instance();
    if (facade && facade->OpenRateUsInStore()) engine::PlayerPrefs::SetInt("Rated", 1);  // saved with the store's own saving
  });
}

void RateUsDialogHandler::OnClick_GiveFeedback() {
  CloseRateUsDialog();
  if (auto* f = PluginManager::Instance())
    f->LeaveApp([] { Osterly::FeedBack::EmailHandler::SendEmail(""); });
  else
    Osterly::FeedBack::EmailHandler::SendEmail("");
}

}  // namespace VedeZerEdodoz
