/*
 * Keeps one slot per service in a single Registry. The accessors go through Lazy, which fills an
 * empty slot with the desktop implementation and returns a reference to what the slot holds. Put
 * swaps the object in a slot and Reset empties them all, so a reference taken earlier dangles
 * afterwards; ask Services again instead of storing one across either call.
 */
#include "engine/platform/Services.h"

#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/platform/DesktopDeviceInfo.h"
#include "engine/platform/DesktopPhotoGallery.h"
#include "engine/platform/DesktopReachability.h"
#include "engine/platform/DesktopStoreReview.h"
#include "engine/platform/LocalAnalytics.h"
#include "engine/platform/LocalCrashReporter.h"

namespace engine::platform {
namespace {

// Members are destroyed in reverse order of declaration, so at program exit folders goes last,
// after the services that may still ask for it. Keep it first.
struct Registry {
  std::unique_ptr<AppFolders> folders;
  std::unique_ptr<HttpClient> http;
  std::unique_ptr<AddressOpener> opener;
  std::unique_ptr<PhotoGallery> gallery;
  std::unique_ptr<Reachability> network;
  std::unique_ptr<DeviceInfo> device;
  std::unique_ptr<Screen> display;
  std::unique_ptr<StoreReview> review;
  std::unique_ptr<Analytics> stats;
  std::unique_ptr<CrashReporter> crashes;
};

// The registry is built on the first call, so code that runs during static initialisation
// elsewhere still finds it constructed.
Registry& Instance() {
  static Registry registry;
  return registry;
}

// make may return a pointer to a derived class; the assignment converts it to the slot's type. The
// slot is still empty while make runs, so a constructor that asked for its own service would
// recurse without end.
template <typename T, typename Make>
T& Lazy(std::unique_ptr<T>& slot, Make make) {
  if (!slot) slot = make();
  return *slot;
}

// Asks for the data folder at each write, so a later --data-dir or test folder is followed.
std::filesystem::path CurrentDataFolder() { return Services::Folders().PersistentDataPath(); }

}  // namespace

AppFolders& Services::Folders() {
  return Lazy(Instance().folders, [] { return std::make_unique<AppFolders>(); });
}
HttpClient& Services::Http() {
  return Lazy(Instance().http, [] { return std::make_unique<CurlHttpClient>(); });
}
AddressOpener& Services::Opener() {
  return Lazy(Instance().opener, [] { return std::make_unique<DesktopAddressOpener>(); });
}
PhotoGallery& Services::Gallery() {
  return Lazy(Instance().gallery, [] { return std::make_unique<DesktopPhotoGallery>(); });
}
Reachability& Services::Network() {
  return Lazy(Instance().network, [] { return std::make_unique<DesktopReachability>(); });
}
DeviceInfo& Services::Device() {
  return Lazy(Instance().device, [] { return std::make_unique<DesktopDeviceInfo>(); });
}
Screen& Services::Display() {
  return Lazy(Instance().display, [] { return std::make_unique<Screen>(); });
}
StoreReview& Services::Review() {
  return Lazy(Instance().review, [] { return std::make_unique<DesktopStoreReview>(); });
}
Analytics& Services::Stats() {
  return Lazy(Instance().stats, [] { return std::make_unique<LocalAnalytics>(&CurrentDataFolder); });
}
CrashReporter& Services::Crashes() {
  return Lazy(Instance().crashes, [] { return std::make_unique<LocalCrashReporter>(&CurrentDataFolder); });
}

// A unique_ptr to a fake converts only to the interface it derives from, and that picks the
// overload. The previous object in the slot is destroyed by the assignment.
void Services::Put(std::unique_ptr<AppFolders> service) { Instance().folders = std::move(service); }
void Services::Put(std::unique_ptr<HttpClient> service) { Instance().http = std::move(service); }
void Services::Put(std::unique_ptr<AddressOpener> service) { Instance().opener = std::move(service); }
void Services::Put(std::unique_ptr<PhotoGallery> service) { Instance().gallery = std::move(service); }
void Services::Put(std::unique_ptr<Reachability> service) { Instance().network = std::move(service); }
void Services::Put(std::unique_ptr<DeviceInfo> service) { Instance().device = std::move(service); }
void Services::Put(std::unique_ptr<Screen> service) { Instance().display = std::move(service); }
void Services::Put(std::unique_ptr<StoreReview> service) { Instance().review = std::move(service); }
void Services::Put(std::unique_ptr<Analytics> service) { Instance().stats = std::move(service); }
void Services::Put(std::unique_ptr<CrashReporter> service) { Instance().crashes = std::move(service); }

void Services::Reset() {
  // The services that write into the data folder go before the folders they ask for.
  Registry& r = Instance();
  r.crashes.reset();
  r.stats.reset();
  r.http.reset();
  r.opener.reset();
  r.gallery.reset();
  r.network.reset();
  r.device.reset();
  r.display.reset();
  r.review.reset();
  // Were this slot emptied earlier, a service that writes while being destroyed would make Lazy
  // build a new AppFolders in the middle of the reset.
  r.folders.reset();
}

}  // namespace engine::platform
