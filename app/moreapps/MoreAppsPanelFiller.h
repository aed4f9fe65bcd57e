#pragma once
// Fills a panel with one button per app of the catalogue: a copy of the app-button
// template under the container (whose layout group places it), its image showing the
// stored icon, its click opening the app's store link.
#include <vector>

#include "app/moreapps/MoreApp.h"

namespace engine {
struct ObjectTemplate;
class RectTransform;
}  // namespace engine

namespace VedeZerEdodoz {

// reportToAnalytics: the tap is also logged as the analytics event "more_apps" with
// "game_name" = the app's icon name.
void FillMoreAppsPanel(const std::vector<MoreApp>& apps, const engine::ObjectTemplate& appButton,
                       engine::RectTransform& container, bool reportToAnalytics);

// What a tap on an app's button does.
void OpenMoreApp(const MoreApp& app, bool reportToAnalytics);

}  // namespace VedeZerEdodoz
