/*
 * Drives one banner view through a repeating cycle: wait for the SDK, drop the old view, create a
 * new one, attach the handlers and load. A failed load or a missing network schedules
 * DestroyAndReload, which starts the cycle again from the top. Unit, size, position and start
 * visibility are read from AdsHandler on each pass, and adLoadCoroutine holds the pass in progress
 * so that a new one can replace it.
 */
#include "app/ads/BannerAdViewer.h"

#include "app/ads/AdsHandler.h"
#include "engine/core/Log.h"

namespace VedeZerEdodoz::Scripts {

namespace ads = engine::platform::ads;
using engine::Log;

void BannerAdViewer::StartLoadingAndShowAd() { adLoadCoroutine = StartRoutine(WaitForSdkThenLoad(false)); }

void BannerAdViewer::DestroyAndReload() {
  // A pass still waiting for the SDK is stopped first; otherwise both would wake together and each
  // build a banner.
  if (adLoadCoroutine.IsRunning()) StopRoutine(adLoadCoroutine);
  adLoadCoroutine = StartRoutine(WaitForSdkThenLoad(true));
}

engine::Routine BannerAdViewer::WaitForSdkThenLoad(bool destroyFirst) {
  co_await engine::WaitUntil([] { return AdsHandler::IsInitialized(); });
  if (destroyFirst) DestroyAd();
  CreateBannerView();
  LoadAd();
}

void BannerAdViewer::CreateBannerView() {
  Log::Info("Creating banner view");
  // Clears any earlier view, so the viewer never holds two banners, even when the caller has not
  // destroyed the old one.
  DestroyAd();
  AdsHandler* handler = AdsHandler::Instance();
  if (!handler) {
    Log::Error("Banner view needs the ads coordinator, and there is none");
    return;
  }
  _bannerView =
      ads::BannerView::Create(handler->BannerADUnitId(), handler->BannerAdSize(), handler->bannerAdPosition);
}

void BannerAdViewer::LoadAd() {
  if (!AdsHandler::IsNetworkReachable()) {
    // The retry goes through the full rebuild, so the view just created and not yet loaded is
    // replaced as well.
    Invoke([this] { DestroyAndReload(); }, kNoNetworkRetryDelay);
    return;
  }
  if (!_bannerView) CreateBannerView();
  if (!_bannerView) return;
  // Handlers go on before the load starts, so that no result can be missed.
  ListenToAdEvents();
  Log::Info("Loading banner ad.");
  _bannerView->LoadAd(ads::AdRequest{});
  AdsHandler* handler = AdsHandler::Instance();
  // Applied after the load call, because a view has to exist before it can be hidden or shown.
  SetAdVisibility(handler && handler->ShowBannerAtStart);
  adLoadCoroutine = {};
}

void BannerAdViewer::ListenToAdEvents() {
  // Guards against attaching the handlers twice to one view, which would log each event twice and
  // schedule two retries per failure.
  if (_listenedTo == _bannerView.get()) return;
  _listenedTo = _bannerView.get();
  engine::Ref<BannerAdViewer> self(this);
  // The view can outlive this viewer by a frame (its events are already queued), so every
  // handler checks that the viewer is still there.
  std::weak_ptr<ads::BannerView> view = _bannerView;
  _bannerView->OnBannerAdLoaded.Add([self, view] {
    if (!self) return;
    self->IsBannerAdLoaded = true;
    auto v = view.lock();
    Log::Info("Banner view loaded an ad with response : " +
              (v ? v->GetResponseInfo().ToString() : std::string()));
  });
  _bannerView->OnBannerAdLoadFailed.Add([self](const ads::AdError& error) {
    if (!self) return;
    self->IsBannerAdLoaded = false;
    Log::Error("Banner view failed to load an ad with error : " + error.ToString());
    self->Invoke([self] { self->DestroyAndReload(); }, _retryDelayAfterError);
  });
  _bannerView->OnAdPaid.Add([self](const ads::AdValue& value) {
    if (self) Log::Info("Banner view paid " + std::to_string(value.value) + " " + value.currencyCode + ".");
  });
  _bannerView->OnAdImpressionRecorded.Add([self] {
    if (self) Log::Info("Banner view recorded an impression.");
  });
  _bannerView->OnAdClicked.Add([self] {
    if (self) Log::Info("Banner view was clicked.");
  });
  _bannerView->OnAdFullScreenContentOpened.Add([self] {
    if (self) Log::Info("Banner view full screen content opened.");
  });
  _bannerView->OnAdFullScreenContentClosed.Add([self] {
    if (self) Log::Info("Banner view full screen content closed.");
  });
}

void BannerAdViewer::DestroyAd() {
  if (!_bannerView) return;
  Log::Info("Destroying banner ad.");
  _bannerView->Destroy();
  _bannerView.reset();
  // Must be cleared with the view: a new view could be allocated at the same address and would
  // then be taken for one that already has its handlers.
  _listenedTo = nullptr;
  IsBannerAdLoaded = false;
}

void BannerAdViewer::SetAdVisibility(bool value) {
  if (_bannerView) {
    if (value)
      _bannerView->Show();
    else
      _bannerView->Hide();
  }
  // Recorded even without a view. AdsHandler::BannerSize then gives zero, so the reported strip
  // height is still 0.
  IsShowing = value;
}

void BannerAdViewer::OnDestroy() {
  SingletonBehaviour<BannerAdViewer>::OnDestroy();
  // The strip must not stay on screen once nobody owns it.
  if (_bannerView) _bannerView->Destroy();
  _bannerView.reset();
}

}  // namespace VedeZerEdodoz::Scripts
