/*
 * Fills two rows of buttons from JSON entries and acts on their clicks. Start launches the loading
 * coroutine, sets the icons and tries the banner; each click handler then receives its own copy of
 * an entry. Choosing a game stores the category, asks for the scene switch and stops the
 * incoming-call countdown. The static return flag ties the screen to the game before it: Start
 * reads it, and RateUsLogic counts the return and clears it.
 */
#include "app/shell/SelectionScreenHandler.h"

#include "app/ads/AdsHandler.h"
#include "app/ads/BannerAdViewer.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/SoundManager.h"
#include "app/plugin/settings/SavedPrefsHandler.h"
#include "app/shell/CategoryManager.h"
#include "app/shell/ReceivedCallingManager.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/Log.h"
#include "engine/platform/Services.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"

using VedeZerEdodoz::CommonSound;
using VedeZerEdodoz::GameConstants;
using VedeZerEdodoz::GameScene;
using VedeZerEdodoz::PluginManager;

namespace {
// Refills the countdown as well as switching calls off, so no partly used time is left over. Does
// nothing when there is no call manager.
void StopIncomingCall() {
  if (auto* call = ReceivedCallingManager::instance()) {
    call->ResetRecieveCallTimer();
    call->doRecieveCall = false;
  }
}

// Wires button i of `list` to `action` with entry i; entries beyond the buttons are ignored.
template <typename Action>
void Wire(std::vector<engine::Ref<engine::Button>>& list, const CategoryButtons& doc, Action action) {
  // Stops at the shorter list: with 3 buttons and 2 entries, the third button keeps whatever
  // handlers it had.
  for (std::size_t i = 0; i < list.size() && i < doc.categoryButtons.size(); ++i) {
    if (!list[i]) continue;
    // Old handlers go first, otherwise wiring a button twice would make one click act twice.
    list[i]->onClick.Clear();
    // The entry is captured by value because doc is a temporary that is gone once Wire returns.
    list[i]->onClick.Add([action, d = doc.categoryButtons[i]] { action(d); });
  }
}

CategoryButtons Parse(const engine::AssetHandle& handle, const std::string& name) {
  auto text = handle.Result<engine::TextAsset>();
  if (!text) {
    engine::Log::Warning("Selection screen: " + name + " did not load; its buttons stay unwired");
    // An empty document makes the loop in Wire run zero times, so a failed load doesn't stop the
    // rest of LoadButtons.
    return {};
  }
  return CategoryButtons::FromJson(text->text);
}
}  // namespace

engine::Ref<SelectionScreenHandler>& SelectionScreenHandler::Instance() {
  static engine::Ref<SelectionScreenHandler> ref;
  return ref;
}

void SelectionScreenHandler::Awake() {
  if (!Instance()) Instance() = this;
}

void SelectionScreenHandler::OnDestroy() {
  _operationHandle.Release();
  _operationHandle_bottom.Release();
  // Only the registered handler clears the slot; destroying a later duplicate leaves the first one
  // in place.
  if (Instance().Get() == this) Instance().Reset();
}

void SelectionScreenHandler::Start() {
  engine::Log::Info("Selection Screen start method is gettting called ");
  // The flag is only read here. RateUsLogic needs it still set to count this return, and clears it
  // afterwards.
  if (LoadingFromGameScreen) {
    if (auto* sounds = SoundManager::Instance()) sounds->PauseBgMusic();
    if (auto* facade = PluginManager::Instance()) facade->PlayBgMusic();
  }
  StartRoutine(LoadButtons());
  for (auto& icon : amazonInterpotentialApps)
    if (icon) icon->SetActive(false);
  for (auto& icon : gpInterpotentialApps)
    if (icon) icon->SetActive(true);
  ShowBanner();
}

// Checks once, when called from Start; a banner that finishes loading later is not shown by this
// method.
void SelectionScreenHandler::ShowBanner() {
  engine::Log::Info("+++Before calling show banner ad+++");
  auto* banner = VedeZerEdodoz::Scripts::BannerAdViewer::Instance();
  if (VedeZerEdodoz::Scripts::AdsHandler::IsInitialized() && banner && banner->IsBannerAdLoaded) {
    engine::Log::Info("Show Banner Ad is getting called checking if the banner ad is loaded or not");
    if (auto* ads = VedeZerEdodoz::Scripts::AdsHandler::Instance()) ads->ShowBannerAd();
  }
  engine::Log::Info("+++after calling show banner ad+++");
}

// Loads the files one after the other, so the bottom row is wired only after the middle list. The
// reveal comes last, once both loads have finished, whether or not they gave text. Without a
// plugin manager the routine ends at once and nothing is revealed.
engine::Routine SelectionScreenHandler::LoadButtons() {
  auto* facade = PluginManager::Instance();
  if (!facade) co_return;
  engine::Ref<SelectionScreenHandler> self = this;
  _operationHandle = facade->LoadAsset<engine::TextAsset>(CATEGORY_JSON_FILE);
  co_await engine::WaitFor(_operationHandle);
  Wire(buttons, Parse(_operationHandle, CATEGORY_JSON_FILE), [self](const CategoryButtons::ButtonData& d) {
    if (self) self->OnGameButton(d);
  });
  _operationHandle_bottom = facade->LoadAsset<engine::TextAsset>(CATEGORY_JSON_FILE_Bottom);
  co_await engine::WaitFor(_operationHandle_bottom);
  Wire(buttons_bottom, Parse(_operationHandle_bottom, CATEGORY_JSON_FILE_Bottom),
       [self](const CategoryButtons::ButtonData& d) {
         if (self) self->OnBottomButton(d);
       });
  // The manager is looked up again because frames have passed since the first lookup and it may be
  // gone.
  if (auto* f = PluginManager::Instance()) f->RevealScene()->OnEnd = [] {};
}

void SelectionScreenHandler::OnGameButton(const CategoryButtons::ButtonData& d) {
  if (d.categoryName.empty()) {
    engine::Log::Warning("Selection: this button's entry names no game; nothing opens");
    return;
  }
  auto* facade = PluginManager::Instance();
  if (facade) facade->PlaySound(CommonSound::ButtonClick);
  // The marker may stand anywhere in the name. For such an entry categoryType holds the address to
  // open, and no category is selected.
  if (d.categoryName.find("CrossPromotion_") != std::string::npos) {
    engine::Log::Info("CrossPromotion");
    // Copied into the callback, so the callback doesn't depend on how long the entry lives if
    // LeaveApp runs it later.
    std::string address = d.categoryType;
    auto open = [address] { engine::platform::Services::Opener().Open(address); };
    if (facade)
      facade->LeaveApp(open);
    else
      open();
    return;
  }
  ChooseGame(d.categoryName);
}

void SelectionScreenHandler::OnBottomButton(const CategoryButtons::ButtonData& d) {
  if (d.categoryName.empty()) {
    engine::Log::Warning("Selection: this button's entry names no game; nothing opens");
    return;
  }
  // Stored before the switch is requested, so the new scene can't start with the previous choice.
  CategoryManager::SelectedCategory = d.categoryName;
  if (auto* facade = PluginManager::Instance()) {
    facade->PlaySound(CommonSound::ButtonClick);
    facade->SwitchSceneAndWait(GameScene::GameScreen);
  }
  engine::Log::Info("Selected Category : " + d.categoryName);
  StopIncomingCall();
}

// Plays no click itself, since OnGameButton has already done so. Without a plugin manager the
// choice is still stored and the call countdown stopped, but no scene opens.
void SelectionScreenHandler::ChooseGame(const std::string& name) {
  CategoryManager::SelectedCategory = name;
  if (auto* facade = PluginManager::Instance()) facade->SwitchSceneAndWait(GameScene::GameScreen);
  engine::Log::Info("Selected Category : " + name);
  StopIncomingCall();
}

void SelectionScreenHandler::OnBackButtonPress() {
  if (auto* facade = PluginManager::Instance()) {
    facade->PlaySound(CommonSound::ButtonClick);
    facade->SwitchScene(GameScene::SelectionScreen);
  }
  GameConstants::isShowHomeScreen = true;
  StopIncomingCall();
}

std::string SelectionScreenHandler::SiblingAppStoreAddress(const std::string& appName) {
  const char* package = appName == "Tossip"     ? "com.quorveldigital.tossip"
                        : appName == "Marlowby" ? "com.quorveldigital.marlowby"
                        : appName == "Fennick"  ? "com.quorveldigital.fennick"
                                                : nullptr;
  // Needed before the concatenation: building a string from a null pointer is undefined behaviour.
  if (!package) return {};
  // The = and & inside the referral tag are percent-encoded, so the store receives the whole tag
  // as one referrer value.
  return std::string("https://play.google.com/store/apps/details?id=") + package +
         "&referrer=utm_source%3DBramletWendrix%26utm_medium%3DSelectionScreen";
}

void SelectionScreenHandler::OnMoreAppLinkClick(const std::string& appName) {
  std::string address = SiblingAppStoreAddress(appName);
  // An unknown name gives an empty address and opens nothing, though the click is still logged as
  // an event.
  auto open = [address] {
    if (!address.empty()) engine::platform::Services::Opener().Open(address);
  };
  if (auto* facade = PluginManager::Instance())
    facade->LeaveApp(open);
  else
    open();
  engine::Log::Info("the interpotential more apps clicked " + appName);
  engine::platform::Services::Stats().LogEvent("more_apps", {{"game_name", appName}});
}

// Every third counted return reaches the prompt step. Within one run and starting from fresh
// preferences, returns 3, 6 and 9 ask for the native prompt, raising the saved count from 0 to 3,
// and return 12 opens the app's own dialog. The saved count survives a restart, whereas the return
// counter does not.
void SelectionScreenHandler::RateUsLogic() {
  if (!LoadingFromGameScreen) return;
  engine::Log::Info("Rate us Logic ");
  nativeRateUsCounter = engine::PlayerPrefs::GetInt(kNativeCounterPref, 0);
  ++_rateUsCounter;
  if (_rateUsCounter >= kReturnsPerPrompt) {
    // Reset even when the player has already rated, so the counter never passes 3.
    _rateUsCounter = 0;
    auto* facade = PluginManager::Instance();
    if (engine::PlayerPrefs::GetInt(kRatedPref, 0) != 0) {
      engine::Log::Info("Already Rated");
    } else if (nativeRateUsCounter < kNativePromptsBeforeDialog) {
      if (facade) facade->OpenNativeRateUs();
      engine::PlayerPrefs::SetInt(kNativeCounterPref, nativeRateUsCounter + 1);
      // Saved at once, so the count isn't lost if the app is closed soon after.
      engine::PlayerPrefs::Save();
      engine::Log::Info("Show Native Rate Us");
    } else {
      if (facade) facade->OpenRateUsDialog();
      engine::Log::Info(" Gp Show Custom Rate Us");
    }
  }
  // Cleared on every counted return, prompt or not, so a second call without a new game counts
  // nothing.
  LoadingFromGameScreen = false;
}
