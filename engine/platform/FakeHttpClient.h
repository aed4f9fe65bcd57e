#pragma once
// HTTP for tests: canned answers keyed by the exact address, delivered on the next Pump()
// just as the real client would. An address without a canned answer fails like a dead
// network, so a test sees the offline path unless it says otherwise.
#include <deque>
#include <map>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine::platform {

class FakeHttpClient final : public HttpClient {
 public:
  void SetResponse(const std::string& url, HttpResult result);
  void SetText(const std::string& url, long statusCode, const std::string& text);
  void ClearResponses() { _responses.clear(); }

  // Every address asked for, in order.
  const std::vector<std::string>& RequestedUrls() const { return _requested; }

  void Pump() override;
  std::size_t PendingCount() const override { return _queued.size(); }

 protected:
  void Enqueue(const std::string& url, const HttpOptions& options, Callback onDone) override;

 private:
  struct Queued {
    HttpResult result;
    Callback onDone;
  };
  HttpResult Answer(const std::string& url, const HttpOptions& options) const;

  std::map<std::string, HttpResult> _responses;
  std::vector<std::string> _requested;
  std::deque<Queued> _queued;
};

}  // namespace engine::platform
