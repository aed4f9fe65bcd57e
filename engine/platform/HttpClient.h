#pragma once
// HTTP GET for the game. Requests run off the main thread, but every callback runs on the
// main thread inside Pump(), which the main loop calls once per frame, so game code never
// needs a lock.
#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/platform/HttpOptions.h"
#include "engine/platform/HttpResult.h"

namespace engine::platform {

class HttpClient {
 public:
  using Callback = std::function<void(const HttpResult&)>;
  using TextCallback = std::function<void(const HttpResult&, const std::string& text)>;

  virtual ~HttpClient() = default;

  // Queues a GET; only http and https addresses are fetched.
  void Get(const std::string& url, Callback onDone, const HttpOptions& options = {}) {
    Enqueue(url, options, std::move(onDone));
  }
  // The same, handing the body over as text.
  void GetText(const std::string& url, TextCallback onDone, const HttpOptions& options = {}) {
    Enqueue(url, options, [onDone = std::move(onDone)](const HttpResult& r) {
      if (onDone) onDone(r, r.Text());
    });
  }

  // Runs the callbacks of the requests that finished since the last call.
  virtual void Pump() = 0;
  // Requests whose callbacks have not run yet (queued, running or waiting for Pump).
  virtual std::size_t PendingCount() const = 0;

 protected:
  virtual void Enqueue(const std::string& url, const HttpOptions& options, Callback onDone) = 0;
};

}  // namespace engine::platform
