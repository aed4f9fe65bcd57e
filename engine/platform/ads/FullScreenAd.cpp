/*
 * Carries a full-screen ad from load request to close. ScheduleLoad answers a request after the
 * configured delay; Present then claims the one showing slot in AdsSimulation, and Close or
 * Destroy gives it back. Events go through PostEvent, so listeners run from the simulation's queue
 * and not inside the call that caused them. Once set, _shown stays set, while _showing falls back
 * when the ad closes or is destroyed.
 */
#include "engine/platform/ads/FullScreenAd.h"

#include "engine/platform/ads/AdsSimulation.h"
#include "engine/platform/ads/LoadProblem.h"

namespace engine::platform::ads {

FullScreenAd::FullScreenAd(AdFormat format, std::string adUnitId, std::string responseId)
    : _format(format), _adUnitId(std::move(adUnitId)) {
  _response.responseId = std::move(responseId);
}

void FullScreenAd::ScheduleLoad(AdFormat format, const std::string& adUnitId, LoadAnswer answer) {
  auto& sim = AdsSimulation::Current();
  sim.RecordLoad(format, adUnitId);
  // The problem is looked for when the delay is over, so a network lost during the wait fails the
  // load.
  sim.Post(sim.switches().loadDelaySeconds, [format, adUnitId, answer] {
    if (answer) answer(LoadProblem(format, adUnitId));
  });
}

void FullScreenAd::PostEvent(float delay, std::function<void(FullScreenAd&)> event) {
  // A weak pointer keeps a waiting event from prolonging the ad's life. The _destroyed test drops
  // events that were queued before Destroy.
  std::weak_ptr<FullScreenAd> weak = weak_from_this();
  AdsSimulation::Current().Post(delay, [weak, event] {
    if (auto self = weak.lock(); self && !self->_destroyed) event(*self);
  });
}

void FullScreenAd::Fail(AdError error) {
  PostEvent(0, [error](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
}

void FullScreenAd::Present(std::function<void(const Reward&)> onReward) {
  auto& sim = AdsSimulation::Current();
  if (_destroyed) return Fail(errors::NotReady("The ad has been destroyed."));
  if (_shown) return Fail(errors::NotReady("The ad has already been shown."));
  // Refused before _shown is set, so this ad can still be shown once the other has closed.
  if (sim.showingAd()) return Fail(errors::NotReady("Another full screen ad is already showing."));
  // Set ahead of the failShows test, so a failed show uses the ad up as well.
  _shown = true;
  if (sim.switches().failShows)
    return Fail(errors::Internal("The ad failed to show its full screen content."));
  _showing = true;
  _onReward = std::move(onReward);
  sim.SetShowing(shared_from_this());
  PostEvent(0, [](FullScreenAd& ad) {
    ad.OnAdFullScreenContentOpened.Invoke();
    ad.OnAdImpressionRecorded.Invoke();
    ad.OnAdPaid.Invoke(AdValue{25000, "USD", AdValue::Precision::Estimated});
  });
  // Zero also closes the ad; only a negative value schedules nothing. If the user closes it first,
  // the late Close finds _showing false and does nothing.
  if (sim.switches().autoCloseSeconds >= 0)
    PostEvent(sim.switches().autoCloseSeconds, [](FullScreenAd& ad) { ad.Close(); });
}

bool FullScreenAd::Close() {
  if (!_showing) return false;
  _showing = false;
  auto& sim = AdsSimulation::Current();
  // Clearing the slot may release another owner's reference; this one keeps the ad alive until the
  // method returns.
  auto keepAlive = shared_from_this();
  if (sim.showingAd().get() == this) sim.SetShowing(nullptr);
  auto onReward = std::move(_onReward);
  // A moved-from std::function has an unspecified value, so it is emptied explicitly.
  _onReward = nullptr;
  Reward reward = sim.switches().reward;
  PostEvent(0, [onReward, reward](FullScreenAd& ad) {
    if (onReward) onReward(reward);
    ad.OnAdFullScreenContentClosed.Invoke();
  });
  return true;
}

void FullScreenAd::SimulateClick() {
  if (_showing) PostEvent(0, [](FullScreenAd& ad) { ad.OnAdClicked.Invoke(); });
}

void FullScreenAd::Destroy() {
  if (_destroyed) return;
  _destroyed = true;
  if (_showing) {
    _showing = false;
    auto& sim = AdsSimulation::Current();
    auto keepAlive = shared_from_this();
    if (sim.showingAd().get() == this) sim.SetShowing(nullptr);
  }
}

}  // namespace engine::platform::ads
