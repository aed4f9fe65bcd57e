/*
 * Checks the process-wide registry through which the engine reaches its platform services. A
 * service is made on first use and then kept, unless a test installs its own. Because this state
 * outlives a single test, the fixture resets it after each one.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "engine/platform/CurlHttpClient.h"
#include "engine/platform/DesktopAddressOpener.h"
#include "engine/platform/DesktopReachability.h"
#include "engine/platform/FakeAddressOpener.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/Mail.h"
#include "engine/platform/Services.h"

namespace engine::platform {
namespace {

class ServicesTest : public ::testing::Test {
 protected:
  void TearDown() override { Services::Reset(); }
};

TEST_F(ServicesTest, MakesDesktopDefaultsOnceAndTakesFakesUntilReset) {
  HttpClient* first = &Services::Http();
  EXPECT_NE(dynamic_cast<CurlHttpClient*>(first), nullptr);
  EXPECT_EQ(&Services::Http(), first);
  EXPECT_NE(dynamic_cast<DesktopAddressOpener*>(&Services::Opener()), nullptr);

  // Install takes ownership and hands back a reference of the concrete type, through which the
  // test can steer the fake. After Reset the registry no longer uses these fakes, so the
  // references should not be used past that point.
  FakeReachability& offline = Services::Install(std::make_unique<FakeReachability>(false));
  FakeAddressOpener& opener = Services::Install(std::make_unique<FakeAddressOpener>());
  EXPECT_FALSE(Services::Network().IsReachable());
  // The change is seen through Services::Network, which shows that the registry hands out this
  // very object and not a copy.
  offline.SetReachable(true);
  EXPECT_TRUE(Services::Network().IsReachable());
  EXPECT_TRUE(SendMail(Services::Opener(), "a@b.c", "Hi", ""));
  EXPECT_EQ(opener.Opened().size(), 1u);

  Services::Reset();
  EXPECT_NE(dynamic_cast<DesktopReachability*>(&Services::Network()), nullptr);
  EXPECT_NE(dynamic_cast<DesktopAddressOpener*>(&Services::Opener()), nullptr);
}

TEST_F(ServicesTest, DefaultAnalyticsAndCrashLogsLandInTheCurrentDataFolder) {
  testing::TempFolder temp;
  Analytics& stats = Services::Stats();  // made before the data folder is chosen
  // Both logs must follow a folder set after the analytics service was made, so the path has to be
  // looked up when an event is written and not when the service is created.
  Services::Folders().SetPersistentDataPath(temp / "data");
  stats.LogEvent("opened");
  Services::Crashes().ReportException("std::logic_error", "boom");
  EXPECT_TRUE(std::filesystem::exists(temp / "data" / "analytics.jsonl"));
  EXPECT_TRUE(std::filesystem::exists(temp / "data" / "crash-reports.jsonl"));
}

}  // namespace
}  // namespace engine::platform
