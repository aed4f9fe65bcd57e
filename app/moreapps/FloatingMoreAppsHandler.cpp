/*
 * Hides the panel at Start, then fills and shows it if the catalogue is ready. Readiness is tested
 * once there, with no later retry, so a catalogue that arrives afterwards leaves the panel hidden.
 */
#include "app/moreapps/FloatingMoreAppsHandler.h"

#include "app/moreapps/MoreAppsHandler.h"
#include "app/moreapps/MoreAppsPanelFiller.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz {

namespace {
bool CatalogReady() {
  MoreAppsHandler* handler = MoreAppsHandler::Instance();
  return handler && handler->CanShowMoreApps;
}
}  // namespace

void FloatingMoreAppsHandler::Start() {
  if (moreAppPanel) moreAppPanel->SetActive(false);
  if (!CatalogReady()) {
    engine::Log::Info("More apps not ready!");
    return;
  }
  StartRoutine(WaitThenFill());
}

engine::Routine FloatingMoreAppsHandler::WaitThenFill() {
  co_await engine::WaitUntil(CatalogReady);
  MoreAppsHandler* handler = MoreAppsHandler::Instance();
  // Ready from an offline cache check alone leaves no list: there is nothing to show.
  if (!handler || !handler->GetMoreApps() || !contentTransform) {
    engine::Log::Info("More apps not ready!");
    co_return;
  }
  FillMoreAppsPanel(*handler->GetMoreApps(), moreAppPrefab, *contentTransform, false);
  // Shown only after filling, so the child doesn't see an empty panel.
  if (moreAppPanel) moreAppPanel->SetActive(true);
}

}  // namespace VedeZerEdodoz
