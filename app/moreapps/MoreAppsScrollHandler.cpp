/*
 * Hides the strip, waits for the catalogue and then fills and shows it; without a MoreAppsHandler
 * at start it stays hidden.
 */
#include "app/moreapps/MoreAppsScrollHandler.h"

#include "app/moreapps/MoreAppsHandler.h"
#include "app/moreapps/MoreAppsPanelFiller.h"

namespace VedeZerEdodoz {

void MoreAppsScrollHandler::Start() {
  if (moreAppPanel) moreAppPanel->SetActive(false);
  if (!MoreAppsHandler::Instance()) return;
  StartRoutine(WaitThenFill());
}

engine::Routine MoreAppsScrollHandler::WaitThenFill() {
  co_await engine::WaitUntil([] {
    MoreAppsHandler* h = MoreAppsHandler::Instance();
    return h && h->CanShowMoreApps;
  });
  // The flag alone does not prove that a list exists, and the optional is dereferenced below. The
  // instance is looked up again at each test because it may have gone meanwhile.
  co_await engine::WaitUntil([] {
    MoreAppsHandler* h = MoreAppsHandler::Instance();
    return h && h->GetMoreApps().has_value();
  });
  if (!contentTransform) co_return;
  FillMoreAppsPanel(*MoreAppsHandler::Instance()->GetMoreApps(), moreAppPrefab, *contentTransform, true);
  if (moreAppPanel) moreAppPanel->SetActive(true);
  OnShown.Invoke();
}

}  // namespace VedeZerEdodoz
