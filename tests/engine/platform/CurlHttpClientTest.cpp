/*
 * Runs the HTTP client against a local test server and checks results, limits, callback order and
 * shutdown. A request is queued with Get or GetText, and its callback runs only from Pump, which
 * the tests call in a loop as a main loop would. Fetch wraps that into one blocking call for tests
 * that need a single result. The ordering and shutdown tests queue requests directly, because they
 * depend on when Pump is called.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

#include "HttpTestServer.h"
#include "LogCapture.h"
#include "engine/platform/CurlHttpClient.h"

namespace engine::platform {
namespace {

using namespace std::chrono_literals;
using testing::HttpTestServer;
using testing::LogCapture;

class CurlHttpClientTest : public ::testing::Test {
 protected:
  // HTTP_PROXY in capitals needs no unsetting, since libcurl does not read it.
  void SetUp() override {
    // A proxy from the environment would take our loopback requests elsewhere.
    for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
      unsetenv(name);
  }

  // Pumps like the main loop until the callback ran; gives up after a generous bound.
  HttpResult Fetch(const std::string& url, HttpOptions options = {}) {
    std::optional<HttpResult> got;
    client->Get(
        url, [&](const HttpResult& r) { got = r; }, options);
    PumpUntil([&] { return got.has_value(); });
    // Status -1 marks a callback that never ran, as distinct from 0, which the client reports when
    // no response arrived.
    return got.value_or(HttpResult{url, -1, "callback never ran", {}});
  }

  template <typename Done>
  void PumpUntil(Done done) {
    // Longer than the default request timeout of 15 s, so a stalled request can still report its
    // own failure.
    auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      client->Pump();
      std::this_thread::sleep_for(2ms);
    }
  }

  // Declared before the client and so destroyed after it: the client shuts down while the server
  // is still there.
  HttpTestServer server;
  std::unique_ptr<CurlHttpClient> client = std::make_unique<CurlHttpClient>();
};

struct Case {
  const char* path;
  HttpOptions options;
  bool success;
  // The last response's status, even on failure: 302 when a redirect is not followed, 200 when the
  // body is too large, 0 when nothing arrived.
  long status;
  const char* errorPart;  // in the error text when it fails
  // A 404 keeps its 8-byte body, "not here", while a request stopped by a limit leaves none.
  std::size_t bodySize;
};

HttpOptions Limits(int redirects, std::size_t maxBody, std::chrono::milliseconds timeout = 15000ms) {
  HttpOptions options;
  options.maxRedirects = redirects;
  options.maxBodyBytes = maxBody;
  options.timeout = timeout;
  return options;
}

TEST_F(CurlHttpClientTest, AnswersAndFailuresCarryStatusBodyAndReason) {
  // The limits are inclusive, so they are tried in pairs: with 2 redirects allowed the third
  // fails, and with 1000 bytes allowed the 1001st does.
  const Case cases[] = {
      {"/hello", {}, true, 200, "", 12},
      {"/missing", {}, false, 404, "404", 8},
      {"/redirect/2", Limits(2, 1000), true, 200, "", 7},
      {"/redirect/3", Limits(2, 1000), false, 302, "more than 2 redirects", 0},
      {"/to-ftp", {}, false, 302, "only http and https", 0},
      {"/big/1000", Limits(5, 1000), true, 200, "", 1000},
      {"/big/1001", Limits(5, 1000), false, 200, "larger than the limit of 1000 bytes", 0},
      {"/stream/300000", Limits(5, 1000), false, 200, "larger than the limit of 1000 bytes", 0},
      {"/silent", Limits(5, 1000, 200ms), false, 0, "timed out", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // A new capture for each case, so an earlier warning cannot satisfy the check below.
    LogCapture log;
    HttpResult result = Fetch(server.Url(c.path), c.options);
    EXPECT_EQ(result.IsSuccess(), c.success);
    EXPECT_EQ(result.statusCode, c.status);
    EXPECT_EQ(result.body.size(), c.bodySize);
    if (c.success) {
      EXPECT_EQ(result.error, "");
    } else {
      EXPECT_NE(result.error.find(c.errorPart), std::string::npos) << result.error;
      EXPECT_TRUE(log.Has(LogLevel::Warning, server.Url(c.path)));
    }
  }
}

TEST_F(CurlHttpClientTest, RefusedConnectionFailsWithoutStatus) {
  HttpResult result = Fetch(HttpTestServer::RefusingUrl());
  EXPECT_FALSE(result.IsSuccess());
  EXPECT_EQ(result.statusCode, 0);
  EXPECT_FALSE(result.error.empty());
}

TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
  // Cutting "http" off the server's address and putting "gopher" in front still points at the live
  // server, so the request count below would reveal any contact.
  for (std::string url : {std::string("ftp://127.0.0.1/x"), std::string("file:///etc/hostname"),
                          std::string(""), "gopher" + server.Url("/hello").substr(4)}) {
    SCOPED_TRACE(url);
    HttpResult result = Fetch(url);
    EXPECT_FALSE(result.IsSuccess());
    EXPECT_NE(result.error.find("only http and https"), std::string::npos) << result.error;
  }
  EXPECT_EQ(server.RequestCount(), 0);
  // Schemes match in either case. This comes after the count check because it does reach the
  // server.
  EXPECT_TRUE(Fetch("HTTP" + server.Url("/hello").substr(4)).IsSuccess());
}

TEST_F(CurlHttpClientTest, CallbacksRunInOrderOnTheMainThreadOnlyWhenPumped) {
  std::vector<std::string> texts;
  std::vector<std::thread::id> threads;
  for (const char* path : {"/hello", "/redirect/1", "/missing"})
    client->GetText(server.Url(path), [&](const HttpResult&, const std::string& text) {
      texts.push_back(text);
      threads.push_back(std::this_thread::get_id());
    });
  EXPECT_EQ(client->PendingCount(), 3u);
  // Gives the loopback requests time to finish, so the silence shows that callbacks wait for Pump.
  std::this_thread::sleep_for(100ms);
  EXPECT_TRUE(texts.empty()) << "a callback ran without Pump";

  PumpUntil([&] { return texts.size() == 3; });
  // Results follow the order of the calls; the extra hop of the redirect does not let the third
  // request overtake it.
  EXPECT_EQ(texts, (std::vector<std::string>{"hello, world", "arrived", "not here"}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(client->PendingCount(), 0u);
}

TEST_F(CurlHttpClientTest, ShutdownCancelsTheRunningRequestAndDropsPendingCallbacks) {
  int called = 0;
  client->Get(server.Url("/silent"), [&](const HttpResult&) { ++called; });  // default 15 s timeout
  client->Get(server.Url("/hello"), [&](const HttpResult&) { ++called; });
  auto deadline = std::chrono::steady_clock::now() + 10s;
  while (server.RequestCount() == 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(2ms);
  // Exactly one means "/hello" is still waiting behind "/silent", so the reset below meets both a
  // running and a queued request.
  ASSERT_EQ(server.RequestCount(), 1);

  client.reset();
  EXPECT_EQ(called, 0);
}

}  // namespace
}  // namespace engine::platform
