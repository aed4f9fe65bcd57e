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
  engine::PlayerPrefs::SetInt("Rated", 1);  // saved with the store's own saving
  CloseRateUsDialog();
  if (auto* f = PluginManager::Instance()) f->OpenRateUsInStore();
}

void RateUsDialogHandler::OnClick_GiveFeedback() {
  CloseRateUsDialog();
  Osterly::FeedBack::EmailHandler::SendEmail("");
}

}  // namespace VedeZerEdodoz
