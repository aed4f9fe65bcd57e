#pragma once
// The one entry point of the app frame: sound, scene changes, the parental gate, the
// settings panel, dialogs, the touch blocker, rate-us, outside pages and asset loading.
// Every operation forwards to one handler on the plugin object or does one small thing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/plugin/AddressableAssetHandler.h"
#include "app/plugin/CommonSound.h"
#include "app/plugin/scenes/GameScene.h"
#include "app/plugin/scenes/SceneHandler.h"
#include "engine/core/Component.h"

namespace VedeZerEdodoz {

class AudioHandler;
class TouchBlockHandler;
class SettingsHandler;
class PopUpDialogHandler;
class ParentalGateHandler;
class RateUsDialogHandler;
class InAppReview;

class PluginManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  static PluginManager* Instance() { return InstanceRef().Get(); }

  std::vector<AudioPairs> commonSounds;
  bool showLog = true;

  // Sound.
  void PlayBgMusic();
  void PauseBgMusic();
  void ChangeBgMusic(Clip bgAudioClip);
  void ChangeBgmVolume(float value);
  void PlaySound(CommonSound soundName);
  void PlaySound(Clip soundAudioClip);
  void PlaySoundWithVariation(Clip soundAudioClip);
  void ChangeSfxVolume(float value);

  // Assets.
  template <typename T>
  engine::AssetHandle LoadAsset(const std::string& assetName) {
    return _addressableAssetHandler ? _addressableAssetHandler->Load<T>(assetName) : engine::AssetHandle{};
  }
  template <typename T>
  engine::AssetHandle LoadAssets(const std::vector<std::string>& assetNames) {
    return _addressableAssetHandler ? _addressableAssetHandler->Load<T>(assetNames) : engine::AssetHandle{};
  }

  // Scenes.
  void SwitchScene(GameScene scene);
  void SwitchSceneAndWait(GameScene scene);
  void SetIsShowAd(bool val);
  std::shared_ptr<SceneHandler::SceneEvent> RevealScene();

  // Adult panels and dialogs.
  void ShowParentalGate(std::function<void()> onAccessGranted);
  void ShowSettings();
  void HideSettings();
  void ShowPopUpWithNoButton(const std::string& title, const std::string& message);
  void ShowPopUpWithSingleButton(const std::string& title, const std::string& message, const std::string& btnLabel,
                                 std::function<void()> onBtnClick);
  void ShowPopUpWithDoubleButton(const std::string& title, const std::string& message,
                                 const std::string& positivebtnLabel, std::function<void()> onPositiveBtnClick,
                                 const std::string& negativebtnLabel, std::function<void()> onNegativeBtnClick);
  void HidePopUpDialog();

  // Touches.
  void BlockTouch(bool value);
  bool IsTouchBlockEnabled() const;

  // Rating and outside pages.
  // False when nothing could open the store (logged by the opener).
  bool OpenRateUsInStore();
  // Runs `open` (which leaves the app: a store page, a mail, a web page) from a screen a
  // child uses: through the parental gate when the build asks for it, else at once.
  void LeaveApp(std::function<void()> open);
  void OpenNativeRateUs();
  void OpenRateUsDialog();
  void CloseRateUsDialog();
  void OpenPrivacyPolicy(bool showParentalGate, bool playButtonClickSound);
  void OpenTermsOfService(bool showParentalGate, bool playButtonClickSound);

  // Hardware back key.
  void SetBackButtonAction(std::function<void()> onBackButtonPressed) {
    _onBackButtonPressed = std::move(onBackButtonPressed);
  }
  void RemoveBackButtonAction() { _onBackButtonPressed = nullptr; }

  // The app has no translations.
  std::string GetLocalizedText(const std::string& key, const std::string& defaultValue) const { return defaultValue; }
  template <typename T>
  void SetFormatArgument(const T&) {}

  AudioHandler* audioHandler() const { return _audioHandler.Get(); }
  SceneHandler* sceneHandler() const { return _sceneHandler.Get(); }

  // The label table the asset loader indexes, in its order.
  static const AddressableAssetHandler::LabelTable& AddressablesLabelsAndTypes();

 protected:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

 private:
  void OpenPage(const std::string& address, bool showParentalGate, bool playButtonClickSound);
  static engine::Ref<PluginManager>& InstanceRef();

  engine::Ref<AudioHandler> _audioHandler;
  engine::Ref<SceneHandler> _sceneHandler;
  engine::Ref<SettingsHandler> _settingsHandler;
  engine::Ref<TouchBlockHandler> _touchBlockHandler;
  engine::Ref<PopUpDialogHandler> _popUpDialogHandler;
  engine::Ref<ParentalGateHandler> _parentalGateHandler;
  engine::Ref<RateUsDialogHandler> _rateUsDialogHandler;
  engine::Ref<InAppReview> _inAppReview;
  std::unique_ptr<AddressableAssetHandler> _addressableAssetHandler;
  std::function<void()> _onBackButtonPressed;
  bool _isTheFacade = false;
};

// The services start-up hook: the platform's services start themselves.
struct ServicesInitHandler {
  static void Init() {}
};

}  // namespace VedeZerEdodoz
