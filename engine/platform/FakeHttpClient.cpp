/*
 * Looks up the canned result at the moment a request is enqueued and holds it with its callback
 * until Pump() delivers it. Setting or clearing responses therefore changes later requests, not
 * those already queued.
 */
#include "engine/platform/FakeHttpClient.h"

#include "engine/platform/HttpAddress.h"

namespace engine::platform {

void FakeHttpClient::SetResponse(const std::string& url, HttpResult result) {
  result.url = url;
  _responses[url] = std::move(result);
}

void FakeHttpClient::SetText(const std::string& url, long statusCode, const std::string& text) {
  HttpResult result;
  result.statusCode = statusCode;
  result.body.assign(text.begin(), text.end());
  // A status outside 200 to 299 keeps its body but gains an error: 404 gives "server answered
  // 404".
  if (statusCode < 200 || statusCode >= 300) result.error = "server answered " + std::to_string(statusCode);
  SetResponse(url, std::move(result));
}

void FakeHttpClient::Enqueue(const std::string& url, const HttpOptions& options, Callback onDone) {
  _requested.push_back(url);
  _queued.push_back({Answer(url, options), std::move(onDone)});
}

HttpResult FakeHttpClient::Answer(const std::string& url, const HttpOptions& options) const {
  HttpResult result;
  result.url = url;
  if (!IsHttpAddress(url)) {
    result.error = "only http and https addresses are fetched";
    return result;
  }
  auto it = _responses.find(url);
  if (it == _responses.end()) {
    result.error = "no canned response for this address";
    return result;
  }
  result = it->second;
  // A body of exactly maxBodyBytes passes; one byte more drops the body and sets the error, while
  // statusCode stays as canned.
  if (result.body.size() > options.maxBodyBytes) {
    result.body.clear();
    result.error =
        "response body is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes";
  }
  return result;
}

void FakeHttpClient::Pump() {
  // Requests made by a callback wait for the next Pump, as they would on the real client.
  std::deque<Queued> batch;
  // Emptying _queued before the first callback lets callbacks enqueue freely without disturbing
  // the loop below.
  batch.swap(_queued);
  for (auto& item : batch)
    if (item.onDone) item.onDone(item.result);
}

}  // namespace engine::platform
