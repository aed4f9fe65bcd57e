/*
 * Acts out a banner's life: a load is logged at once, its answer is posted to AdsSimulation, and
 * Deliver then raises the loaded or failed event. A loaded banner that is visible records one
 * impression per delivered ad. Posted callbacks hold weak pointers and check _destroyed, so a
 * dropped or destroyed banner stays silent. ScreenRect turns size and position into screen pixels.
 */
#include "engine/platform/ads/BannerView.h"

#include "engine/platform/Services.h"
#include "engine/platform/ads/AdsSimulation.h"
#include "engine/platform/ads/LoadProblem.h"

namespace engine::platform::ads {

namespace {
constexpr float kClickedContentSeconds = 1.0f;  // how long the "advertiser page" stays open
}  // namespace

std::shared_ptr<BannerView> BannerView::Create(std::string adUnitId, AdSize size, AdPosition position) {
  // LoadAd and the other methods that post events use weak_from_this, which needs a shared_ptr
  // owner from the start. The simulation tracks the view weakly, so the caller must hold the
  // returned pointer to keep it alive.
  std::shared_ptr<BannerView> view(new BannerView(std::move(adUnitId), size, position));
  AdsSimulation::Current().Track(view);
  return view;
}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : _adUnitId(std::move(adUnitId)), _size(size), _position(position) {}

void BannerView::LoadAd(const AdRequest&) {
  if (_destroyed) return;
  auto& sim = AdsSimulation::Current();
  sim.RecordLoad(AdFormat::Banner, _adUnitId);
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim.Post(sim.switches().loadDelaySeconds, [weak] {
    auto self = weak.lock();
    if (!self || self->_destroyed) return;
    // The outcome is decided when the answer falls due, not when the load was asked for.
    auto problem = LoadProblem(AdFormat::Banner, self->_adUnitId);
    self->_response.responseId = AdsSimulation::Current().NextResponseId(AdFormat::Banner);
    // On success the empty AdError is only a filler; Deliver reads the error on failure alone.
    self->Deliver(!problem, problem.value_or(AdError{}));
  });
}

void BannerView::Deliver(bool success, const AdError& error) {
  _loaded = success;
  // Each answer starts afresh, so a reloaded ad can earn an impression of its own.
  _impressionRecorded = false;
  if (success) {
    OnBannerAdLoaded.Invoke();
    RecordImpressionIfSeen();
  } else {
    OnBannerAdLoadFailed.Invoke(error);
  }
}

void BannerView::RecordImpressionIfSeen() {
  // Called from both Deliver and Show, because loading and becoming visible can happen in either
  // order. The flag is set before the event is posted, so hiding and showing again in the meantime
  // adds no second impression.
  if (!_loaded || !isVisible() || _impressionRecorded) return;
  _impressionRecorded = true;
  std::weak_ptr<BannerView> weak = weak_from_this();
  AdsSimulation::Current().Post(0, [weak] {
    auto self = weak.lock();
    if (!self || self->_destroyed) return;
    self->OnAdImpressionRecorded.Invoke();
    // 1200 micros is 0.0012 dollars.
    self->OnAdPaid.Invoke(AdValue{1200, "USD", AdValue::Precision::Estimated});
  });
}

void BannerView::Show() {
  if (_destroyed) return;
  _visible = true;
  RecordImpressionIfSeen();
}

void BannerView::Hide() {
  if (_destroyed) return;
  _visible = false;
}

void BannerView::Destroy() {
  if (_destroyed) return;
  _destroyed = true;
  _visible = false;
}

void BannerView::SimulateClick() {
  // A tap on a banner that is not loaded or not visible raises no events.
  if (!_loaded || !isVisible()) return;
  auto& sim = AdsSimulation::Current();
  std::weak_ptr<BannerView> weak = weak_from_this();
  sim.Post(0, [weak] {
    auto self = weak.lock();
    if (!self || self->_destroyed) return;
    self->OnAdClicked.Invoke();
    self->OnAdFullScreenContentOpened.Invoke();
  });
  // Due a second after the opened event, so it follows it. A banner destroyed in between never
  // reports the close.
  sim.Post(kClickedContentSeconds, [weak] {
    auto self = weak.lock();
    if (self && !self->_destroyed) self->OnAdFullScreenContentClosed.Invoke();
  });
}

float BannerView::GetWidthInPixels() const {
  // Full width takes the screen's pixels directly, with no detour through points.
  if (_size.width == AdSize::kFullWidth) return static_cast<float>(Services::Display().Width());
  return _size.width * PixelsPerPoint();
}

float BannerView::GetHeightInPixels() const { return _size.height * PixelsPerPoint(); }

// On a 1080 x 1920 screen at 160 dpi, a 320 x 50 banner at Top gets x = (1080 - 320) / 2 = 380 and
// y = 1920 - 50 = 1870.
Rect BannerView::ScreenRect() const {
  float sw = static_cast<float>(Services::Display().Width());
  float sh = static_cast<float>(Services::Display().Height());
  float w = GetWidthInPixels(), h = GetHeightInPixels();
  float centreX = (sw - w) * 0.5f;
  switch (_position) {
    case AdPosition::Top:
      return {centreX, sh - h, w, h};
    case AdPosition::Bottom:
      return {centreX, 0, w, h};
    case AdPosition::TopLeft:
      return {0, sh - h, w, h};
    case AdPosition::TopRight:
      return {sw - w, sh - h, w, h};
    case AdPosition::BottomLeft:
      return {0, 0, w, h};
    case AdPosition::BottomRight:
      return {sw - w, 0, w, h};
    case AdPosition::Center:
      return {centreX, (sh - h) * 0.5f, w, h};
  }
  // A value outside the enumerators lands at the bottom centre.
  return {centreX, 0, w, h};
}

}  // namespace engine::platform::ads
