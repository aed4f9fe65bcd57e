/*
 * Runs the chain from consent to a started SDK and passes later show and load calls to the two
 * viewers. Start registers the component as the single instance and asks for consent; the consent
 * callbacks lead to InitializeMobileAds, whose completion callback sets the shared initialised
 * flag. The viewers are created straight away and poll that flag through IsInitialized before
 * their first load. Callbacks hold a Ref to the component and test it, since an answer can arrive
 * after the component is gone.
 */
#include "app/ads/AdsHandler.h"

#include "app/plugin/scenes/SceneHandler.h"

#include "app/ads/BannerAdViewer.h"
#include "app/ads/InterstitialAdViewer.h"
#include "app/ads/PrivacyOptionsButton.h"
#include "app/ads/SimulatedAdCreatives.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/platform/ads/ConsentForm.h"
#include "engine/platform/ads/ConsentInformation.h"
#include "engine/platform/ads/MobileAds.h"

namespace VedeZerEdodoz::Scripts {

namespace ads = engine::platform::ads;
using engine::Log;

namespace {
engine::Ref<AdsHandler>& InstanceRef() {
  static engine::Ref<AdsHandler> instance;
  return instance;
}
// Lives outside the component so that the static IsInitialized can be polled by the viewers
// without holding a coordinator.
bool& InitializedFlag() {
  static bool initialized = false;
  return initialized;
}
}  // namespace

AdsHandler* AdsHandler::Instance() { return InstanceRef().Get(); }
// Both parts are needed: the flag alone says the SDK answered, the instance says there is still a
// coordinator to supply units and sizes.
bool AdsHandler::IsInitialized() { return InitializedFlag() && Instance(); }

// Must run before Start, which tests hasBannerAds and hasInterstitialAds once to decide which
// viewers exist. The unit ids, size and position are read later, when an ad is built, so a change
// to those takes effect at the next load.
void AdsHandler::Apply(const AdsSettings& s) {
  isChildDirected = s.isChildDirected;
  hasBannerAds = s.hasBannerAds;
  ShowBannerAtStart = s.ShowBannerAtStart;
  useBannerTestId = s.useBannerTestId;
  _bannerADUnitId = s.bannerADUnitId;
  bannerAdPosition = s.bannerAdPosition;
  bannerAdSize = s.bannerAdSize;
  bannerAdCustomWidth = s.bannerAdCustomWidth;
  bannerAdWidth = s.bannerAdWidth;
  hasInterstitialAds = s.hasInterstitialAds;
  useInterstitialTestId = s.useInterstitialTestId;
  _interstitialADUnitId = s.interstitialADUnitId;
  TimeBetweenInterstitialAdInSecs = s.TimeBetweenInterstitialAdInSecs;
}

// --- start-up ----------------------------------------------------------------------------

void AdsHandler::Start() {
  // Returning here, before the viewers are added, also matters for the interstitial viewer: a
  // second one would find the first registered and destroy its own object.
  if (Instance()) {
    // The first scene was entered again: the coordinator of the first visit carries on.
    engine::Destroy(&gameObject());
    return;
  }
  InstanceRef() = this;
  // Cleared so that viewers wait for the initialisation this coordinator asks for, not for one
  // answered to an earlier coordinator.
  InitializedFlag() = false;
  engine::DontDestroyOnLoad(&gameObject());
  // On the desktop the SDK is a stand-in; this makes its creatives and forms visible.
  SimulatedAdCreatives::Ensure();

  ads::ConsentRequestParameters request;
  request.tagForUnderAgeOfConsent = false;
  engine::Ref<AdsHandler> self(this);
  ads::ConsentInformation::Update(request, [self](const std::optional<ads::AdError>& error) {
    if (self) self->OnConsentInfoUpdated(error);
  });

  // The viewers wait for IsInitialized themselves, so they need not wait for consent.
  if (hasBannerAds) {
    // A viewer already placed on the object is reused, so the object does not end up with two.
    BannerAdViewer* banner = GetComponent<BannerAdViewer>();
    if (!banner) banner = gameObject().AddComponent<BannerAdViewer>();
    _bannerAdViewer = banner;
    banner->StartLoadingAndShowAd();
  }
  if (hasInterstitialAds) {
    InterstitialAdViewer* interstitial = GetComponent<InterstitialAdViewer>();
    if (!interstitial) interstitial = gameObject().AddComponent<InterstitialAdViewer>();
    _interstitialAdViewer = interstitial;
    interstitial->StartLoadingAd();
  }
  _ready = true;
  // The scene switch announces a wanted interstitial after its load; pacing decides.
  _interstitialListener = VedeZerEdodoz::SceneHandler::OnInterstitialWanted().Add([self] {
    if (self) self->ShowInterstitialAd();
  });
}

void AdsHandler::OnDestroy() {
  if (_interstitialListener) VedeZerEdodoz::SceneHandler::OnInterstitialWanted().Remove(_interstitialListener);
  // A duplicate being destroyed is not the registered instance and must leave the instance and the
  // flag of the running coordinator untouched.
  if (InstanceRef().Get() == this) {
    InstanceRef().Reset();
    InitializedFlag() = false;
  }
}

void AdsHandler::OnConsentInfoUpdated(const std::optional<ads::AdError>& error) {
  if (error) {
    Log::Error(error->ToString());
    return;
  }
  engine::Ref<AdsHandler> self(this);
  // The form's callback may come much later, after the user has answered, or without a form when
  // none is required.
  ads::ConsentForm::LoadAndShowConsentFormIfRequired([self](const std::optional<ads::AdError>& formError) {
    if (self) self->OnConsentFormDismissed(formError);
  });
  // Does not wait for the form: if ads may already be requested, for instance through consent
  // given in an earlier run, the SDK starts at once.
  if (ads::ConsentInformation::CanRequestAds()) InitializeMobileAds();
}

void AdsHandler::OnConsentFormDismissed(const std::optional<ads::AdError>& error) {
  if (error) {
    Log::Error(error->ToString());
    return;
  }
  // Started a second time when the first path already did: the SDK answers again.
  if (ads::ConsentInformation::CanRequestAds()) InitializeMobileAds();
  // The form can change whether privacy options are offered, so a button in the current scene is
  // refreshed; without a world or a button nothing happens.
  UpdatePrivacyButton();
}

void AdsHandler::UpdatePrivacyButton() {
  auto* world = engine::World::CurrentOrNull();
  if (!world) return;
  if (auto* button = world->FindObjectOfType<PrivacyOptionsButton>()) button->RefreshInteractable();
}

// Can run twice in one start-up, from the consent update and again from the dismissed form. The
// second pass applies the same configuration and sets the same flag, so the order of the two
// answers does not matter.
void AdsHandler::InitializeMobileAds() {
  ads::MobileAds::SetRaiseAdEventsOnMainThread(true);
  // Set before Initialize so that the first ad request already carries the tag. The current
  // configuration is fetched and only this field changed, which keeps its other values.
  if (isChildDirected) {
    ads::RequestConfiguration configuration = ads::MobileAds::GetRequestConfiguration();
    configuration.tagForChildDirectedTreatment = ads::TagForChildDirectedTreatment::True;
    ads::MobileAds::SetRequestConfiguration(configuration);
  }
  engine::Ref<AdsHandler> self(this);
  ads::MobileAds::Initialize([self](const ads::InitializationStatus& status) {
    if (!self) return;
    Log::Info("Mobile Ads initialization complete with status : " + status.ToString());
    for (const auto& [name, adapter] : status.getAdapterStatusMap()) {
      if (adapter.initializationState == ads::AdapterState::NotReady)
        Log::Info("Adapter: " + name + " not ready.");
      else
        Log::Info("Adapter: " + name + " is initialized.");
    }
    // This releases the viewers' waiting routines. Adapters that are not ready are only logged and
    // do not hold it back.
    InitializedFlag() = true;
  });
}

// --- derived values ------------------------------------------------------------------------

std::string AdsHandler::BannerADUnitId() const {
  // The test switch wins over a configured unit: with useBannerTestId true, _bannerADUnitId is
  // ignored even when filled in.
  return useBannerTestId ? _bannerAdTestUnitId : _bannerADUnitId;
}

std::string AdsHandler::InterstitialADUnitId() const {
  return useInterstitialTestId ? _interstitialAdTestUnitId : _interstitialADUnitId;
}

ads::AdSize AdsHandler::BannerAdSize() const {
  // There is no default case on purpose of the fall-through below: the setting may hold a number
  // outside the enumeration. A value of 3, for example, matches no case, is logged and gives the
  // standard banner.
  switch (bannerAdSize) {
    case BannerAdSizeEnum::Banner:
      return ads::AdSize::Banner();
    case BannerAdSizeEnum::MediumRectangle:
      return ads::AdSize::MediumRectangle();
    case BannerAdSizeEnum::LeaderBoard:
      return ads::AdSize::Leaderboard();
    case BannerAdSizeEnum::AdaptiveBanner:
      // Only the adaptive size uses the width setting: with bannerAdCustomWidth false,
      // bannerAdWidth is ignored and the full width is taken.
      return ads::AdSize::AnchoredAdaptive(ads::Orientation::Current,
                                           bannerAdCustomWidth ? bannerAdWidth : ads::AdSize::kFullWidth);
  }
  Log::Error("Ad Size Not Proper");
  return ads::AdSize::Banner();
}

engine::Vec2 AdsHandler::BannerSize() const {
  BannerAdViewer* viewer = _bannerAdViewer.Get();
  // The viewer exists from Start on, but its view only after the SDK is initialised, and it is
  // missing again during a rebuild; both cases give a zero size.
  if (!viewer || !viewer->bannerView()) return {};
  return {viewer->bannerView()->GetWidthInPixels(), viewer->bannerView()->GetHeightInPixels()};
}

// Reports the visibility last asked for, not whether an ad has arrived; see
// BannerAdViewer::SetAdVisibility.
bool AdsHandler::IsBannerAdShowing() const { return _bannerAdViewer && _bannerAdViewer->IsShowing; }

float AdsHandler::BannerStripPixels() {
  AdsHandler* ads = Instance();
  if (!ads || !ads->IsBannerAdShowing()) return 0;
  return ads->BannerSize().y;
}

// --- operations ----------------------------------------------------------------------------

void AdsHandler::ShowBannerAd() {
  if (!hasBannerAds || !_ready || !_bannerAdViewer) return;
  Log::Info("++++++++Show banner ad is getting called ++++++++++");
  _bannerAdViewer->SetAdVisibility(true);
}

void AdsHandler::HideBannerAd() {
  if (!hasBannerAds || !_ready || !_bannerAdViewer) return;
  _bannerAdViewer->SetAdVisibility(false);
}

void AdsHandler::LoadBannerAd() {
  // Needs no initialisation check, since the viewer's reload routine waits for the SDK itself.
  if (!hasBannerAds || !_bannerAdViewer) return;
  _bannerAdViewer->DestroyAndReload();
}

void AdsHandler::ShowInterstitialAd() {
  if (!hasInterstitialAds || !_ready || !_interstitialAdViewer) return;
  _interstitialAdViewer->ShowInterstitialAd();
}

void AdsHandler::LoadInterstitialAd() {
  if (!hasInterstitialAds || !_ready || !_interstitialAdViewer) return;
  _interstitialAdViewer->LoadInterstitialAd();
}

bool AdsHandler::IsNetworkReachable() {
  // Callers use the result to put off a load; each failed check writes a warning.
  if (engine::platform::Services::Network().IsReachable()) return true;
  Log::Warning("No Internet Connection");
  return false;
}

void AdsHandler::OnApplicationPause(bool paused) {
  // Coming back to the app is the focus regained; the banner needs nothing then.
  if (!paused && IsBannerAdShowing()) Log::Info("On application focus is getting called ");
}

}  // namespace VedeZerEdodoz::Scripts
