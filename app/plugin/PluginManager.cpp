/*
 * Keeps one plugin object alive across scenes and routes the app's requests to the handler
 * components beside it. Awake claims the shared instance and installs the log switch, then Start
 * looks up the handlers. Calls that need a handler do nothing before that, except the volume and
 * touch calls, which look their component up on demand. Outside pages go through OpenPage or
 * LeaveApp, which may hand the opening action to the parental gate.
 */
#include "app/plugin/PluginManager.h"

#include "app/plugin/AppSettings.h"
#include "app/plugin/Log.h"
#include "app/plugin/TouchBlockHandler.h"
#include "app/plugin/audio/AudioHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/Services.h"

namespace VedeZerEdodoz {

engine::Ref<PluginManager>& PluginManager::InstanceRef() {
  static engine::Ref<PluginManager> instance;
  return instance;
}

// The second strings are the type keys of the index, and Load asks with CatalogTypeOf<T>, so the
// two spellings must agree.
const AddressableAssetHandler::LabelTable& PluginManager::AddressablesLabelsAndTypes() {
  static const AddressableAssetHandler::LabelTable table{{"Audios", "AudioClip"},
                                                         {"Sprites", "Sprite"},
                                                         {"SpriteAtlas", "SpriteAtlas"},
                                                         {"Json", "TextAsset"},
                                                         {"GamePrefabs", "GameObject"}};
  return table;
}

void PluginManager::Awake() {
  if (InstanceRef()) {
    // A second plugin object (one placed in a later scene) removes itself at once.
    engine::DestroyImmediate(&gameObject());
    // Leaving before _isTheFacade is set keeps the duplicate's Start and OnDestroy away from the
    // shared instance and the log switch.
    return;
  }
  InstanceRef() = this;
  _isTheFacade = true;
  engine::DontDestroyOnLoad(&gameObject());
  // The app-wide run-time configuration. Loading already runs at full speed on its own
  // thread, so "background priority high" needs nothing more here.
  engine::Time().SetTargetFrameRate(300);
  engine::Input::SetMultiTouchEnabled(false);
  engine::platform::Services::Display().SetNeverSleep(true);
  // The lambda fetches the current instance on each call instead of capturing this, so it answers
  // false once the facade is gone.
  Log::SetSwitch([] {
    auto* f = Instance();
    return f && f->showLog;
  });
  // Must come after SetSwitch: with no predicate stored, this line would be dropped.
  Log::Print(
      "App configuration\nBackground thread priority: HIGH\nTarget frame rate: MAX\nMultitouch enabled: "
      "FALSE\nSleep mode: NEVER SLEEP");
}

void PluginManager::OnDestroy() {
  // The facade is never cleared while the app runs; a world that ends takes it along.
  if (_isTheFacade && InstanceRef().Get() == this) {
    // Emptying the slot lets a plugin object in a later world pass the test in Awake and become
    // the facade.
    InstanceRef().Reset();
    Log::SetSwitch(nullptr);
  }
}

void PluginManager::Start() {
  if (!_isTheFacade) return;
  // A component missing from the object leaves its reference empty, and the calls that forward to
  // it then do nothing.
  _inAppReview = GetComponent<InAppReview>();
  _sceneHandler = GetComponent<SceneHandler>();
  _audioHandler = GetComponent<AudioHandler>();
  _settingsHandler = GetComponent<SettingsHandler>();
  _touchBlockHandler = GetComponent<TouchBlockHandler>();
  _popUpDialogHandler = GetComponent<PopUpDialogHandler>();
  _parentalGateHandler = GetComponent<ParentalGateHandler>();
  _rateUsDialogHandler = GetComponent<RateUsDialogHandler>();
  // Until this line has run, LoadAsset and LoadAssets return an empty handle.
  _addressableAssetHandler = std::make_unique<AddressableAssetHandler>(AddressablesLabelsAndTypes());
  ServicesInitHandler::Init();
}

void PluginManager::FixedUpdate() {
  // The back key is read as held, so a registered action runs on every physics step
  // while it is down.
  if (_onBackButtonPressed && engine::Input::GetKey(engine::KeyCode::Back)) _onBackButtonPressed();
}

// --- sound ---------------------------------------------------------------------------

void PluginManager::PlayBgMusic() {
  if (_audioHandler) _audioHandler->PlayBgMusic();
}
void PluginManager::PauseBgMusic() {
  if (_audioHandler) _audioHandler->PauseBgMusic();
}
void PluginManager::ChangeBgMusic(Clip clip) {
  if (_audioHandler) _audioHandler->ChangeBgMusic(std::move(clip));
}
void PluginManager::ChangeBgmVolume(float value) {
  // AudioHandler's Start calls this to apply the saved music switch, perhaps before this class's
  // Start has filled _audioHandler; the direct lookup keeps that volume from being lost.
  if (auto* a = _audioHandler ? _audioHandler.Get() : GetComponent<AudioHandler>()) a->ChangeBgmVolume(value);
}
// Plays the first entry of commonSounds with this name. Later duplicates are ignored, and a name
// without an entry is silent.
void PluginManager::PlaySound(CommonSound soundName) {
  for (const auto& pair : commonSounds)
    if (pair.name == soundName) {
      PlaySound(pair.audioClip);
      return;
    }
}
void PluginManager::PlaySound(Clip clip) {
  if (_audioHandler) _audioHandler->PlaySound(std::move(clip));
}
void PluginManager::PlaySoundWithVariation(Clip clip) {
  if (_audioHandler) _audioHandler->PlaySoundWithVariation(std::move(clip));
}
void PluginManager::ChangeSfxVolume(float value) {
  // The same early lookup as in ChangeBgmVolume, here for the saved sounds switch.
  if (auto* a = _audioHandler ? _audioHandler.Get() : GetComponent<AudioHandler>()) a->ChangeSfxVolume(value);
}

// --- scenes ---------------------------------------------------------------------------

void PluginManager::SwitchScene(GameScene scene) {
  // The scene handler takes a plain number, so the values of GameScene must match the numbering it
  // uses.
  if (_sceneHandler) _sceneHandler->SwitchScene(static_cast<int>(scene));
}
void PluginManager::SwitchSceneAndWait(GameScene scene) {
  if (_sceneHandler) _sceneHandler->SwitchSceneAndWait(static_cast<int>(scene));
}
void PluginManager::SetIsShowAd(bool val) {
  if (_sceneHandler) _sceneHandler->isShowAd = val;
}
std::shared_ptr<SceneHandler::SceneEvent> PluginManager::RevealScene() {
  if (_sceneHandler) return _sceneHandler->RevealScene();
  // Without a scene handler the caller still gets an event object and needs no null test, but
  // nobody else holds this one to raise it.
  return std::make_shared<SceneHandler::SceneEvent>();
}

// --- touches --------------------------------------------------------------------------

void PluginManager::BlockTouch(bool value) {
  // Works before Start has filled the reference, but TouchBlockHandler's own Start unblocks, so a
  // block set before that does not last.
  auto* t = _touchBlockHandler ? _touchBlockHandler.Get() : GetComponent<TouchBlockHandler>();
  if (t) t->BlockTouch(value);
}
bool PluginManager::IsTouchBlockEnabled() const {
  auto* t = _touchBlockHandler ? _touchBlockHandler.Get() : GetComponent<TouchBlockHandler>();
  return t && t->IsTouchBlockEnabled();
}

// --- outside pages ----------------------------------------------------------------------

bool PluginManager::OpenRateUsInStore() {
  // On Android the market scheme leads to the store app, which picks the page by package id, so
  // packageName must equal the published id.
  return engine::platform::Services::Opener().Open("market://details?id=" + AppSettings::Current().packageName);
}

// With gateLinksOut on, the action moves to the gate and runs only if the gate calls it, perhaps
// long after this returns. With it off, the action has finished before LeaveApp returns. An empty
// action is dropped before a gate could appear for nothing.
void PluginManager::LeaveApp(std::function<void()> open) {
  if (!open) return;
  if (AppSettings::Current().gateLinksOut)
    ShowParentalGate(std::move(open));
  else
    open();
}

// Here the caller's flag decides about the gate; gateLinksOut is not read.
void PluginManager::OpenPage(const std::string& address, bool showParentalGate, bool playButtonClickSound) {
  if (playButtonClickSound) PlaySound(CommonSound::ButtonClick);
  if (!showParentalGate) {
    engine::platform::Services::Opener().Open(address);
    return;
  }
  // The address is captured by value because the gate may call back after this method and its
  // reference argument are gone.
  ShowParentalGate([address] { engine::platform::Services::Opener().Open(address); });
}

void PluginManager::OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound) {
  OpenPage(AppSettings::Current().privacyPolicyUrl, showParentalGate, playButtonClickSound);
}
void PluginManager::OpenTermsOfService(bool showParentalGate, bool playButtonClickSound) {
  OpenPage(AppSettings::Current().termsOfServiceUrl, showParentalGate, playButtonClickSound);
}

}  // namespace VedeZerEdodoz

// --- adult panels and dialogs -----------------------------------------------------------

#include "app/plugin/panels/ParentalGateHandler.h"
#include "app/plugin/panels/PopUpDialogHandler.h"
#include "app/plugin/panels/RateUsDialogHandler.h"
#include "app/plugin/panels/SettingsHandler.h"
#include "app/plugin/review/InAppReview.h"

namespace VedeZerEdodoz {

// Without a gate handler the action is dropped uncalled, so a gated link stays closed instead of
// opening ungated.
void PluginManager::ShowParentalGate(std::function<void()> onAccessGranted) {
  if (_parentalGateHandler) _parentalGateHandler->ShowParentalGate(std::move(onAccessGranted));
}
void PluginManager::ShowSettings() {
  if (_settingsHandler) _settingsHandler->ShowSettings();
}
void PluginManager::HideSettings() {
  if (_settingsHandler) _settingsHandler->HideSettings();
}
void PluginManager::ShowPopUpWithNoButton(const std::string& title, const std::string& message) {
  if (_popUpDialogHandler) _popUpDialogHandler->ShowPopUpWithNoButton(title, message);
}
// Without a dialog handler no dialog appears and onBtnClick never runs, so a caller must not
// depend on it to continue.
void PluginManager::ShowPopUpWithSingleButton(const std::string& title, const std::string& message,
                                              const std::string& btnLabel, std::function<void()> onBtnClick) {
  if (_popUpDialogHandler) _popUpDialogHandler->ShowPopUpWithSingleButton(title, message, btnLabel, std::move(onBtnClick));
}
void PluginManager::ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                              const std::string& positivebtnLabel,
                                              std::function<void()> onPositiveBtnClick,
                                              const std::string& negativebtnLabel,
                                              std::function<void()> onNegativeBtnClick) {
  if (_popUpDialogHandler)
    _popUpDialogHandler->ShowPopUpWithDoubleButton(title, message, positivebtnLabel, std::move(onPositiveBtnClick),
                                                   negativebtnLabel, std::move(onNegativeBtnClick));
}
void PluginManager::HidePopUpDialog() {
  if (_popUpDialogHandler) _popUpDialogHandler->HidePopUpDialog();
}
void PluginManager::OpenNativeRateUs() {
  if (_inAppReview) _inAppReview->ShowReview();
}
void PluginManager::OpenRateUsDialog() {
  if (_rateUsDialogHandler) _rateUsDialogHandler->OpenRateUsDialog();
}
void PluginManager::CloseRateUsDialog() {
  if (_rateUsDialogHandler) _rateUsDialogHandler->CloseRateUsDialog();
}

}  // namespace VedeZerEdodoz
