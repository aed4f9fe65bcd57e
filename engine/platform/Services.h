#pragma once
// The platform services the game uses, one instance of each. The desktop implementation
// is made the first time a service is asked for; tests install fakes and Reset() puts the
// defaults back. Main thread only.
#include <memory>

#include "engine/platform/AddressOpener.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppFolders.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/PhotoGallery.h"
#include "engine/platform/Reachability.h"
#include "engine/platform/Screen.h"
#include "engine/platform/StoreReview.h"

namespace engine::platform {

class Services {
 public:
  static AppFolders& Folders();
  static HttpClient& Http();
  static AddressOpener& Opener();
  static PhotoGallery& Gallery();
  static Reachability& Network();
  static DeviceInfo& Device();
  static Screen& Display();
  static StoreReview& Review();
  static Analytics& Stats();  // written to the data folder of Folders()
  static CrashReporter& Crashes();

  // Replaces the service of that kind; returns the installed object so a test can drive it.
  template <typename T>
  static T& Install(std::unique_ptr<T> service) {
    T& installed = *service;
    Put(std::move(service));
    return installed;
  }
  // Drops every installed or created service; the next use makes desktop defaults again.
  static void Reset();

 private:
  static void Put(std::unique_ptr<AppFolders> service);
  static void Put(std::unique_ptr<HttpClient> service);
  static void Put(std::unique_ptr<AddressOpener> service);
  static void Put(std::unique_ptr<PhotoGallery> service);
  static void Put(std::unique_ptr<Reachability> service);
  static void Put(std::unique_ptr<DeviceInfo> service);
  static void Put(std::unique_ptr<Screen> service);
  static void Put(std::unique_ptr<StoreReview> service);
  static void Put(std::unique_ptr<Analytics> service);
  static void Put(std::unique_ptr<CrashReporter> service);
};

}  // namespace engine::platform
