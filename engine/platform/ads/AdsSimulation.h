#pragma once
// The desktop stand-in for the advertising SDK and its consent service: their state, the
// switches that steer them, and the queue that hands their events back. Every event runs
// on the main thread, at the start of a later frame than the call that caused it (never
// inside that call), as a phone SDK set to deliver on the main thread would.
//
// One per world, made on first use, so each test world starts from a fresh SDK.
//
// What is on screen (live banners, the showing full-screen ad, the open form) is read from
// here by whatever draws the creatives, once per frame; the creatives answer through
// BannerView::SimulateClick, FullScreenAd::Close and DismissForm, as a user would.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/System.h"
#include "engine/platform/ads/AdFormat.h"
#include "engine/platform/ads/ConsentFormKind.h"
#include "engine/platform/ads/ConsentRequestParameters.h"
#include "engine/platform/ads/RequestConfiguration.h"
#include "engine/platform/ads/SimulationSwitches.h"

namespace engine::platform::ads {

class BannerView;
class FullScreenAd;

struct LoadRecord {
  AdFormat format;
  std::string adUnitId;
  double time;  // real seconds of the world's clock when asked
};

class AdsSimulation final : public System {
 public:
  using FormCallback = std::function<void(const std::optional<AdError>&)>;

  // The current world's stand-in (made on first use).
  static AdsSimulation& Current();

  SimulationSwitches& switches() { return _switches; }
  // The switch and the device's reachability service both say the network is there.
  bool NetworkUp() const;

  // --- what the SDK was asked (tests read these)
  const std::vector<LoadRecord>& loads() const { return _loads; }
  int LoadCount(AdFormat format) const;
  int initializeCount() const { return _initializeCount; }
  bool sdkInitialized() const { return _sdkInitialized; }
  const RequestConfiguration& requestConfiguration() const { return _configuration; }
  // The request configuration in force when Initialize was first called.
  const std::optional<RequestConfiguration>& configurationAtInitialize() const {
    return _configurationAtInit;
  }
  bool eventsOnMainThread() const { return _eventsOnMainThread; }
  int consentUpdateCount() const { return _consentUpdates; }
  const std::optional<ConsentRequestParameters>& lastConsentParameters() const {
    return _lastConsentParameters;
  }

  // --- creatives on screen
  std::vector<std::shared_ptr<BannerView>> LiveBanners() const;
  std::shared_ptr<FullScreenAd> showingAd() const { return _showing; }
  // The user taps the showing creative's close button; false when none shows.
  bool CloseFullScreenAd();
  std::optional<ConsentFormKind> openForm() const { return _form; }
  // The user answers the open consent form (or closes the privacy form); false when none.
  bool DismissForm();

  // --- plumbing of the stand-in's classes
  void Post(float delaySeconds, std::function<void()> event);
  std::size_t PendingEvents() const { return _queue.size(); }
  double Now() const;
  void RecordLoad(AdFormat format, const std::string& adUnitId);
  // A fresh response id for a filled ad, e.g. "sim-interstitial-3".
  std::string NextResponseId(AdFormat format);
  void RecordInitialize();
  void MarkInitialized() { _sdkInitialized = true; }
  void SetRequestConfiguration(const RequestConfiguration& c) { _configuration = c; }
  void SetEventsOnMainThread(bool on) { _eventsOnMainThread = on; }
  void Track(const std::shared_ptr<BannerView>& banner);
  void SetShowing(std::shared_ptr<FullScreenAd> ad) { _showing = std::move(ad); }
  void RecordConsentUpdate(const ConsentRequestParameters& parameters);
  ConsentStatus consentStatus() const { return _consentStatus; }
  void SetConsentStatus(ConsentStatus s) { _consentStatus = s; }
  PrivacyOptionsRequirementStatus privacyStatus() const { return _privacyStatus; }
  void SetPrivacyStatus(PrivacyOptionsRequirementStatus s) { _privacyStatus = s; }
  void OpenForm(ConsentFormKind kind, FormCallback onDismissed);

  void PollInput() override;

 private:
  struct Pending {
    double due;
    long long postedFrame;
    std::uint64_t order;
    std::function<void()> event;
  };
  long long Frame() const;

  SimulationSwitches _switches;
  std::vector<Pending> _queue;
  std::uint64_t _nextOrder = 0;
  int _served = 0;

  std::vector<LoadRecord> _loads;
  int _initializeCount = 0;
  bool _sdkInitialized = false;
  RequestConfiguration _configuration;
  std::optional<RequestConfiguration> _configurationAtInit;
  bool _eventsOnMainThread = false;
  std::vector<std::weak_ptr<BannerView>> _banners;
  std::shared_ptr<FullScreenAd> _showing;

  ConsentStatus _consentStatus = ConsentStatus::Unknown;
  PrivacyOptionsRequirementStatus _privacyStatus = PrivacyOptionsRequirementStatus::Unknown;
  int _consentUpdates = 0;
  std::optional<ConsentRequestParameters> _lastConsentParameters;
  std::optional<ConsentFormKind> _form;
  FormCallback _formCallback;
  std::uint64_t _formGeneration = 0;
};

}  // namespace engine::platform::ads
