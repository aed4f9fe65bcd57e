#pragma once
// The desktop HTTP client: libcurl on one worker thread, both started by the first request. Requests run one after another in
// the order they were made. Only plain data crosses to the worker; callbacks stay on the
// main thread, so whatever they capture is created, called and destroyed there.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/platform/HttpClient.h"

namespace engine::platform {

struct CurlApi;

class CurlHttpClient final : public HttpClient {
 public:
  CurlHttpClient();
  // Cancels the running transfer, joins the worker and drops callbacks that never ran.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  void Pump() override;
  std::size_t PendingCount() const override { return _callbacks.size(); }

 protected:
  void Enqueue(const std::string& url, const HttpOptions& options, Callback onDone) override;

 private:
  struct Job {
    std::uint64_t id;
    std::string url;
    HttpOptions options;
  };
  struct Finished {
    std::uint64_t id;
    HttpResult result;
  };

  // Loads libcurl and starts the worker the first time; false (logged once) when it cannot.
  bool Start();
  void WorkerLoop();
  HttpResult Perform(const Job& job);

  bool _started = false;            // Start has run (main thread only)
  const CurlApi* _curl = nullptr;   // the loaded library's functions
  void* _multi = nullptr;  // CURLM*, kept opaque so the header stays free of curl
  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _queue;
  std::vector<Finished> _finished;
  std::atomic<bool> _stopping{false};
  std::thread _worker;

  // Main thread only.
  std::unordered_map<std::uint64_t, Callback> _callbacks;
  std::uint64_t _nextId = 0;
};

}  // namespace engine::platform
