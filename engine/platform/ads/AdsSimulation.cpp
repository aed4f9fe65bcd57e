/*
 * Holds callbacks in a queue with a due time, the frame they were posted in and a running number,
 * and runs the ripe ones from PollInput. Banner answers and consent form results travel through
 * Post. Beside the queue it keeps the load log, weak references to banners, the showing ad and at
 * most one open form. Time and frame come from the current world's clock.
 */
#include "engine/platform/ads/AdsSimulation.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Services.h"
#include "engine/platform/ads/BannerView.h"
#include "engine/platform/ads/FullScreenAd.h"

namespace engine::platform::ads {

AdsSimulation& AdsSimulation::Current() {
  if (World* world = World::CurrentOrNull()) return world->GetSystem<AdsSimulation>();
  // Without a world nothing is ever pumped; calls still answer, their events never come.
  static AdsSimulation orphan;
  static bool warned = false;
  if (!warned) {
    warned = true;
    Log::Warning("Ads simulation used without an engine world; its events will not be delivered");
  }
  return orphan;
}

bool AdsSimulation::NetworkUp() const {
  return _switches.networkAvailable && Services::Network().IsReachable();
}

int AdsSimulation::LoadCount(AdFormat format) const {
  return static_cast<int>(std::count_if(_loads.begin(), _loads.end(),
                                        [format](const LoadRecord& r) { return r.format == format; }));
}

double AdsSimulation::Now() const {
  World* world = World::CurrentOrNull();
  return world ? world->clock().unscaledTime() : 0.0;
}

long long AdsSimulation::Frame() const {
  World* world = World::CurrentOrNull();
  return world ? world->clock().frameCount() : 0;
}

void AdsSimulation::Post(float delaySeconds, std::function<void()> event) {
  if (!event) return;
  // A negative delay counts as zero. The running number later separates events that share a due
  // time.
  _queue.push_back({Now() + std::max(0.0f, delaySeconds), Frame(), _nextOrder++, std::move(event)});
}

void AdsSimulation::PollInput() {
  double now = Now();
  long long frame = Frame();
  // Events posted while these run wait for a later frame, so nothing is handed back in the
  // same frame it was caused.
  std::vector<Pending> due;
  // An event posted in frame 10 with no delay runs in frame 11 at the earliest. The tiny slack
  // absorbs rounding in the added times.
  auto isDue = [&](const Pending& p) { return p.postedFrame < frame && p.due <= now + 1e-9; };
  for (auto& p : _queue)
    if (isDue(p)) due.push_back(std::move(p));
  // A moved-from std::function may or may not be empty, so isDue is tested again; the numbers it
  // reads survive the move and select the same entries.
  std::erase_if(_queue, [&](const Pending& p) { return !p.event || isDue(p); });
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.due != b.due ? a.due < b.due : a.order < b.order;
  });
  // The loop walks a local list, so a callback may Post and grow _queue without disturbing it.
  // Each callback has its own try block, so one that throws does not hold back the rest.
  for (auto& p : due) {
    try {
      p.event();
    } catch (const std::exception& ex) {
      Log::Exception(std::string("Ads simulation event failed: ") + ex.what());
    } catch (...) {
      Log::Exception("Ads simulation event failed");
    }
  }
}

void AdsSimulation::RecordLoad(AdFormat format, const std::string& adUnitId) {
  _loads.push_back({format, adUnitId, Now()});
}

std::string AdsSimulation::NextResponseId(AdFormat format) {
  // The counter is shared by the formats: "sim-banner-1" can be followed by "sim-interstitial-2".
  return "sim-" + std::string(AdFormatName(format)) + "-" + std::to_string(++_served);
}

void AdsSimulation::RecordInitialize() {
  // Only the first call takes the snapshot; later calls just raise the count.
  if (!_configurationAtInit) _configurationAtInit = _configuration;
  ++_initializeCount;
}

void AdsSimulation::Track(const std::shared_ptr<BannerView>& banner) {
  // Dropped banners are cleared out here, which keeps the list from growing with each banner ever
  // made.
  std::erase_if(_banners, [](const std::weak_ptr<BannerView>& w) { return w.expired(); });
  _banners.push_back(banner);
}

std::vector<std::shared_ptr<BannerView>> AdsSimulation::LiveBanners() const {
  std::vector<std::shared_ptr<BannerView>> out;
  for (const auto& w : _banners)
    if (auto b = w.lock(); b && !b->isDestroyed()) out.push_back(b);
  return out;
}

bool AdsSimulation::CloseFullScreenAd() {
  if (!_showing) return false;
  auto ad = _showing;  // Close clears _showing
  return ad->Close();
}

void AdsSimulation::RecordConsentUpdate(const ConsentRequestParameters& parameters) {
  ++_consentUpdates;
  _lastConsentParameters = parameters;
}

void AdsSimulation::OpenForm(ConsentFormKind kind, FormCallback onDismissed) {
  // One form at a time: the newcomer gets an error on a later frame and the open form is left
  // untouched.
  if (_form) {
    Post(0, [onDismissed] {
      if (onDismissed) onDismissed(errors::Internal("Another consent form is already being shown."));
    });
    return;
  }
  _form = kind;
  _formCallback = std::move(onDismissed);
  // Ties the timer to this form. If form 1 is answered and form 2 opened before the first timer
  // fires, 1 no longer equals 2 and form 2 stays open.
  std::uint64_t generation = ++_formGeneration;
  // A negative setting means the form waits for DismissForm.
  if (_switches.formAutoDismissSeconds >= 0)
    Post(_switches.formAutoDismissSeconds, [this, generation] {
      if (_form && _formGeneration == generation) DismissForm();
    });
}

bool AdsSimulation::DismissForm() {
  if (!_form) return false;
  ConsentFormKind kind = *_form;
  _form.reset();
  // Either answer on a consent form is a recorded choice, which lets ads be requested
  // (non-personalised ones when the user said no).
  if (kind == ConsentFormKind::Consent) _consentStatus = ConsentStatus::Obtained;
  // The form is already cleared and its callback taken out before the event is posted, so the
  // callback is free to open another form.
  FormCallback callback = std::move(_formCallback);
  _formCallback = nullptr;
  Post(0, [callback] {
    if (callback) callback(std::nullopt);
  });
  return true;
}

}  // namespace engine::platform::ads
