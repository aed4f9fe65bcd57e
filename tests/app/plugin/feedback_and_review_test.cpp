/*
 * Checks the support mail and the review prompt against fake platform services. The fixture
 * installs a fake address opener and a fake device before each test and resets the service
 * registry afterwards, so nothing leaves the process. The mail test sends a message, then reads
 * back the address that the opener recorded. The review test adds an offline network fake and
 * counts the closed event.
 */
#include <gtest/gtest.h>

#include "app/plugin/feedback/EmailHandler.h"
#include "app/plugin/review/InAppReview.h"
#include "engine/platform/FakeAddressOpener.h"
#include "engine/platform/FakeDeviceInfo.h"
#include "engine/platform/FakeReachability.h"
#include "engine/platform/Services.h"
#include "engine/testing/TestWorld.h"

using Osterly::FeedBack::EmailHandler;

namespace {
struct PlatformFakes : ::testing::Test {
  engine::testing::TestWorld tw;
  engine::platform::FakeAddressOpener* opener = nullptr;
  void SetUp() override {
    // Install takes over the fake, so the test keeps only a borrowed pointer for reading what was
    // opened.
    opener = &engine::platform::Services::Install(std::make_unique<engine::platform::FakeAddressOpener>());
    auto device = std::make_unique<engine::platform::FakeDeviceInfo>();
    device->model = "Tablet 7";
    device->processor = "x86_64";
    device->osName = "Debian GNU/Linux";
    device->osVersion = "12";
    device->memoryMb = 3900;
    engine::platform::Services::Install(std::move(device));
  }
  void TearDown() override { engine::platform::Services::Reset(); }
};
}  // namespace

TEST_F(PlatformFakes, SupportMailCarriesTheMessageThenTheDeviceBlock) {
  // A space must become %20 rather than a plus sign, because a literal plus is itself escaped as
  // %2B.
  EXPECT_EQ(EmailHandler::MyEscapeUrl("a b\r\nc+d"), "a%20b%0D%0Ac%2Bd");
  EmailHandler::SendEmail("hello there");
  ASSERT_EQ(opener->Opened().size(), 1u);
  const std::string& mail = opener->Opened()[0];
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test.
  EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
  EXPECT_NE(mail.find("?subject=FeedBack%20-%20Bramlet%20Wendrix&body=hello%20there"), std::string::npos);
  std::string breaks;
  // Eleven escaped line breaks separate the user's text from the device block.
  for (int i = 0; i < 11; ++i) breaks += "%0D%0A";
  EXPECT_NE(mail.find("hello%20there" + breaks + "%7E%7E%7E%7E%7E%20SUPPORT%20INFORMATION%20%7E%7E%7E%7E%7E"), std::string::npos);
  std::string info = Osterly::FeedBack::SystemInformation::GetSystemInfo();
  for (const char* line : {"Device Model: Tablet 7\r\n", "Architecture: x86_64\r\n", "OS: Debian GNU/Linux 12\r\n",
                           "Memory: 3900\r\n", "~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~\r\n\r\n"})
    EXPECT_NE(info.find(line), std::string::npos) << line;
}

TEST_F(PlatformFakes, ReviewWithoutNetworkStillClosesOnce) {
  engine::platform::Services::Install(std::make_unique<engine::platform::FakeReachability>(false));
  auto* review = engine::GameObject::Create("Plugin")->AddComponent<VedeZerEdodoz::InAppReview>();
  int closed = 0;
  auto id = VedeZerEdodoz::InAppReview::OnInAppReviewClosed().Add([&] { ++closed; });
  review->ShowReview();
  tw.Step(5);
  EXPECT_EQ(closed, 1);
  // The event is reached through a static accessor and the handler refers to the local counter, so
  // it must be removed before the test returns.
  VedeZerEdodoz::InAppReview::OnInAppReviewClosed().Remove(id);
}
