/*
 * Assembles the app-wide object in code: handlers are added first, then the common canvas and its
 * panels, and each handler is given the panel it controls. The pointers kept from AddComponent
 * serve that later wiring. The ads object is created beside the plugin under the same parent, and
 * the curtain comes last, on a canvas of its own. Common sounds are loaded during the build, so
 * the current catalogue must be able to supply them by then.
 */
#include "content/templates/plugin/PluginObject.h"

#include "app/ads/AdsHandler.h"
#include "app/ads/AdsSettings.h"
#include "app/moreapps/MoreAppsHandler.h"
#include "app/plugin/AppSettings.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/TouchBlockHandler.h"
#include "app/plugin/analytics/AnalyticsEventsHandler.h"
#include "app/plugin/audio/AudioHandler.h"
#include "app/plugin/panels/CommonCanvasHandler.h"
#include "app/plugin/panels/ParentalGateHandler.h"
#include "app/plugin/panels/PopUpDialogHandler.h"
#include "app/plugin/panels/RateUsDialogHandler.h"
#include "app/plugin/panels/SettingsHandler.h"
#include "app/plugin/review/InAppReview.h"
#include "content/templates/plugin/PluginPanels.h"
#include "content/ui/UiKit.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"

namespace content::templates {

using namespace engine;
using namespace VedeZerEdodoz;

namespace {
// A missing sound is logged and returned as null, so the build carries on and that entry in
// commonSounds holds no clip.
std::shared_ptr<const audio::AudioClip> Sound(const std::string& address) {
  auto clip = AssetCatalog::Current().LoadNow<audio::AudioClip>(address);
  if (!clip) engine::Log::Warning("Sound " + address + " is missing");
  return clip;
}
}  // namespace

GameObject* BuildPluginObject(Transform* parent) {
  auto* plugin = GameObject::Create("PluginManager", parent);
  auto* facade = plugin->AddComponent<PluginManager>();
  facade->commonSounds = {{CommonSound::ButtonClick, Sound("ButtonClick.wav")},
                          {CommonSound::Error, Sound("Error.wav")},
                          {CommonSound::PencilPick, Sound("PencilPick.wav")}};
  // Music and effects get separate sources, so looping applies to the music alone.
  plugin->AddComponent<AudioSource>()->SetLoop(true);  // the app's music
  plugin->AddComponent<AudioSource>();                 // the shared effects
  plugin->AddComponent<AudioHandler>();
  auto* scenes = plugin->AddComponent<SceneHandler>();
  auto* settings = plugin->AddComponent<SettingsHandler>();
  auto* touchBlock = plugin->AddComponent<TouchBlockHandler>();
  auto* popUp = plugin->AddComponent<PopUpDialogHandler>();
  auto* gate = plugin->AddComponent<ParentalGateHandler>();
  auto* rateUs = plugin->AddComponent<RateUsDialogHandler>();
  plugin->AddComponent<InAppReview>();
  plugin->AddComponent<CrashReporterInit>();
  plugin->AddComponent<EventSystem>();

  // The common canvas renders through each scene's main camera, above the scene.
  Canvas* canvas = ui::CanvasRoot(&plugin->transform(), "CommonCanvas", 500);
  // The order of 500 keeps this canvas and its panels below the curtain, whose canvas uses 1000.
  canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  canvas->SetSortingLayerName("Foreground");
  auto* common = canvas->gameObject().AddComponent<CommonCanvasHandler>();
  common->commonCanvas = canvas;
  // Fully transparent and stretched over the whole canvas. It is created before the panels, so
  // they are drawn on top of it.
  auto* background = ui::Image(canvas->transform(), "Background", {}, {}, "", {0, 0, 0, 0});
  static_cast<RectTransform&>(background->transform()).Stretch();
  common->backgroundPanel = &background->gameObject();

  BuildSettingsPanel(canvas->transform(), *settings);
  // This builder returns its panel for the handler to hold, while the other three take their
  // handler by reference.
  gate->parentalGate = BuildParentalGate(canvas->transform());
  BuildPopUpDialog(canvas->transform(), *popUp);
  BuildRateUsDialog(canvas->transform(), *rateUs);
  // Built before the touch blocker, so the console lies beneath it like the other panels.
  if (AppSettings::Current().debugConsole) BuildDebugConsole(canvas->transform());

  // Above every panel: the blocker that swallows touches while things move.
  auto* blocker = ui::Image(canvas->transform(), "TouchBlocker", {}, {}, "", {0, 0, 0, 0});
  static_cast<RectTransform&>(blocker->transform()).Stretch();
  touchBlock->touchBlockPanel = &blocker->gameObject();

  // The cross-promotion catalogue is checked once per run, by the app frame.
  plugin->AddComponent<MoreAppsHandler>();

  // The ads coordinator lives on its own persistent object, with the build's settings.
  auto* ads = GameObject::Create("AdsHandler", parent)->AddComponent<Scripts::AdsHandler>();
  // The shipped settings are applied after the component is added, so the handler has to cope with
  // existing briefly without them.
  ads->Apply(Scripts::AdsSettings::Shipped());

  GameObject* curtain = BuildCurtain(plugin->transform());
  scenes->transitionObj = curtain;
  // BuildCurtain puts the Animator on the very object it returns, so the lookup needs no search
  // through children. The scene handler needs both the object and its animator, and moving the
  // Animator to a child would leave this pointer null.
  scenes->transitionAnimator = curtain->GetComponent<Animator>();
  // Only the plugin is returned; the ads object is reached through the parent, not through this
  // pointer.
  return plugin;
}

}  // namespace content::templates
