/*
 * Creates one button per app and handles its tap. FillMoreAppsPanel instantiates the template,
 * gives it the stored icon through MoreAppsHandler::LoadSprite and binds the click to OpenMoreApp,
 * which opens the link and optionally reports the tap.
 */
#include "app/moreapps/MoreAppsPanelFiller.h"

#include "app/moreapps/MoreAppsHandler.h"
#include "app/moreapps/MoreAppsHooks.h"
#include "app/plugin/AppSettings.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/platform/Services.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace VedeZerEdodoz {

void OpenMoreApp(const MoreApp& app, bool reportToAnalytics) {
  MoreAppsHooks::Click();
  engine::Log::Info(app.storeLink);
  // A copy, since the gate may call open after the app reference has ended.
  std::string link = app.storeLink;
  auto open = [link] { engine::platform::Services::Opener().Open(link); };
  // The strip sits on the child's screen: under the build's setting the store is behind
  // the parental gate.
  if (AppSettings::Current().gateLinksOut)
    MoreAppsHooks::ThroughParentalGate(open);
  else
    open();
  // Reached without waiting for the gate's answer, so the event counts taps and not opened stores.
  if (!reportToAnalytics) return;
  engine::Log::Info("Logging event more_apps with game_name " + app.spriteName);
  engine::platform::Services::Stats().LogEvent("more_apps", {{"game_name", app.spriteName}});
}

void FillMoreAppsPanel(const std::vector<MoreApp>& apps, const engine::ObjectTemplate& appButton,
                       engine::RectTransform& container, bool reportToAnalytics) {
  if (!appButton.build) {
    engine::Log::Error("More apps panel has no app button template");
    return;
  }
  for (const MoreApp& app : apps) {
    engine::GameObject* item = appButton.Instantiate(&container);
    if (!item) continue;
    item->transform().SetLocalPosition({0, 0, 0});
    item->transform().SetLocalRotation(engine::Quat::Identity());
    // Without a loadable icon the template's own picture stays.
    if (auto* image = item->GetComponentInChildren<engine::Image>(true))
      if (auto sprite = MoreAppsHandler::LoadSprite(app.spriteName)) image->SetSprite(std::move(sprite));
    if (auto* button = item->GetComponentInChildren<engine::Button>(true)) {
      // Drops listeners that came with the template, leaving one action per tap. The app is
      // captured by value, so the button does not depend on the list it was built from.
      button->onClick.Clear();
      button->onClick.Add([app, reportToAnalytics] { OpenMoreApp(app, reportToAnalytics); });
    }
  }
}

}  // namespace VedeZerEdodoz
