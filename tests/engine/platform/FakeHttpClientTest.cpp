/*
 * Exercises the fake HTTP client in memory. Get queues a request, and its callback runs in a later
 * Pump, with either the answer registered by SetText or a failure. The tests therefore check the
 * captured results both before and after Pump.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/platform/FakeHttpClient.h"

namespace engine::platform {
namespace {

TEST(FakeHttpClientTest, CannedAnswersArriveOnPumpAndUnknownAddressesFail) {
  FakeHttpClient http;
  http.SetText("https://promo.test/apps.json", 200, "[]");
  std::optional<HttpResult> known, unknown;
  http.Get("https://promo.test/apps.json", [&](const HttpResult& r) { known = r; });
  http.Get("https://promo.test/other", [&](const HttpResult& r) { unknown = r; });
  EXPECT_FALSE(known.has_value());

  http.Pump();
  ASSERT_TRUE(known && unknown);
  EXPECT_TRUE(known->IsSuccess());
  EXPECT_EQ(known->Text(), "[]");
  EXPECT_FALSE(unknown->IsSuccess());
  // Status 0 means that no answer came at all, unlike a 404 sent by a server. The address is still
  // recorded in RequestedUrls.
  EXPECT_EQ(unknown->statusCode, 0);
  EXPECT_EQ(http.RequestedUrls(),
            (std::vector<std::string>{"https://promo.test/apps.json", "https://promo.test/other"}));
}

TEST(FakeHttpClientTest, AppliesTheBodyLimitAndDefersRequestsMadeInsideACallback) {
  FakeHttpClient http;
  http.SetText("https://promo.test/icon.png", 200, std::string(64, 'x'));
  HttpOptions small;
  // The canned body has 64 bytes, so a limit of 10 turns a 200 answer into a failure.
  small.maxBodyBytes = 10;
  std::optional<HttpResult> first, second;
  http.Get(
      "https://promo.test/icon.png",
      [&](const HttpResult& r) {
        first = r;
        // This inner request passes no options, so the limit of 10 does not apply to it. It has to
        // wait for the second Pump, because a request made during delivery is not served in the
        // same round.
        http.Get("https://promo.test/icon.png", [&](const HttpResult& again) { second = again; });
      },
      small);
  http.Pump();
  ASSERT_TRUE(first.has_value());
  EXPECT_FALSE(first->IsSuccess());
  EXPECT_FALSE(second.has_value());
  http.Pump();
  ASSERT_TRUE(second.has_value());
  EXPECT_TRUE(second->IsSuccess());
}

}  // namespace
}  // namespace engine::platform
