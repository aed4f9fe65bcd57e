#include "engine/platform/CurlHttpClient.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/platform/CurlLibrary.h"
#include "engine/platform/HttpAddress.h"

namespace engine::platform {
namespace {

constexpr const char* kUserAgent = "BramletWendrix/1.0";
constexpr const char* kProtocols = "http,https";

// Collects the body on the worker and stops at the size limit, so an endless or hostile
// answer cannot eat the memory of a small device.
struct Transfer {
  std::vector<std::uint8_t> body;
  std::size_t maxBytes = 0;
  bool overLimit = false;
};

std::size_t OnBodyData(char* data, std::size_t size, std::size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  std::size_t bytes = size * count;
  // The limit itself is allowed: with maxBytes 10 and 8 bytes stored, 2 more fit, but 3 more make
  // 11 and stop the transfer.
  if (transfer->body.size() + bytes > transfer->maxBytes) {
    transfer->overLimit = true;
    return 0;  // taking fewer bytes than offered makes curl abort the transfer
  }
  transfer->body.insert(transfer->body.end(), data, data + bytes);
  return bytes;
}

std::string DescribeFailure(const CurlApi& curl, CURLcode code, const char* detail, const HttpOptions& options, bool overLimit) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return "timed out after " + std::to_string(options.timeout.count()) + " ms";
    case CURLE_TOO_MANY_REDIRECTS:
      return "more than " + std::to_string(options.maxRedirects) + " redirects";
    case CURLE_FILESIZE_EXCEEDED:
      return "response body is larger than the limit of " + std::to_string(options.maxBodyBytes) + " bytes";
    case CURLE_UNSUPPORTED_PROTOCOL:
      return "only http and https addresses are fetched";
    default:
      break;
  }
  if (code == CURLE_WRITE_ERROR && overLimit)
    return DescribeFailure(curl, CURLE_FILESIZE_EXCEEDED, detail, options, true);
  // curl's own detail names the host and port; its generic text is the fallback.
  return detail && *detail ? std::string(detail) : std::string(curl.curl_easy_strerror(code));
}

void ApplyOptions(const CurlApi& curl, CURL* easy, const std::string& url, const HttpOptions& options, Transfer& transfer,
                  char* errorBuffer) {
  long timeoutMs = std::max<long>(1, static_cast<long>(options.timeout.count()));
  curl.curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl.curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl.curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl.curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl.curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, options.maxRedirects)));
  curl.curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl.curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);  // signals and worker threads do not mix
  curl.curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.maxBodyBytes));
  curl.curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &OnBodyData);
  curl.curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl.curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
  curl.curl_easy_setopt(easy, CURLOPT_USERAGENT, kUserAgent);
  curl.curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
}

}  // namespace

CurlHttpClient::CurlHttpClient() = default;

// libcurl and the worker come with the first request, so a run that fetches nothing
// never loads them.
bool CurlHttpClient::Start() {
  if (_started) return _curl != nullptr && _multi != nullptr;
  _started = true;
  std::string error;
  _curl = LoadCurl(error);
  if (!_curl) {
    Log::Error("HTTP client cannot load libcurl (" + error + "); every request will fail");
    return false;
  }
  _multi = _curl->curl_multi_init();
  if (!_multi) {
    Log::Error("HTTP client could not start libcurl; every request will fail");
    return false;
  }
  _worker = std::thread([this] { WorkerLoop(); });
  return true;
}

CurlHttpClient::~CurlHttpClient() {
  {
    std::lock_guard lock(_mutex);
    _stopping = true;
  }
  _wake.notify_all();
  // Breaks the worker out of a transfer that is waiting for a slow or silent server.
  if (_multi) _curl->curl_multi_wakeup(static_cast<CURLM*>(_multi));
  if (_worker.joinable()) _worker.join();
  if (_multi) _curl->curl_multi_cleanup(static_cast<CURLM*>(_multi));
}

void CurlHttpClient::Enqueue(const std::string& url, const HttpOptions& options, Callback onDone) {
  std::uint64_t id = ++_nextId;
  _callbacks.emplace(id, std::move(onDone));
  bool running = Start();
  {
    std::lock_guard lock(_mutex);
    if (running) {
      _queue.push_back({id, url, options});
    } else {
      HttpResult failed;
      failed.url = url;
      failed.error = "libcurl is not available";
      _finished.push_back({id, std::move(failed)});  // answered by the next Pump, as always
    }
  }
  _wake.notify_one();
}

void CurlHttpClient::Pump() {
  std::vector<Finished> finished;
  {
    std::lock_guard lock(_mutex);
    // Swapping the list out lets callbacks run without the lock, so one of them can call Enqueue
    // without a deadlock.
    finished.swap(_finished);
  }
  for (auto& item : finished) {
    auto it = _callbacks.find(item.id);
    if (it == _callbacks.end()) continue;
    // The callback leaves the map before it runs: a new request made inside it may rehash the map,
    // and PendingCount no longer includes the finished one.
    Callback onDone = std::move(it->second);
    _callbacks.erase(it);
    if (!item.result.IsSuccess())
      Log::Warning("HTTP GET " + item.result.url + " failed: " + item.result.error);
    if (!onDone) continue;
    try {
      onDone(item.result);
    } catch (const std::exception& e) {
      Log::Exception("HTTP callback for " + item.result.url + " threw: " + e.what());
    }
  }
}

void CurlHttpClient::WorkerLoop() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(_mutex);
      _wake.wait(lock, [this] { return _stopping || !_queue.empty(); });
      // Stopping takes precedence over waiting jobs, so whatever is still queued is dropped.
      if (_stopping) return;
      job = std::move(_queue.front());
      _queue.pop_front();
    }
    HttpResult result = Perform(job);
    std::lock_guard lock(_mutex);
    if (_stopping) return;
    _finished.push_back({job.id, std::move(result)});
  }
}

HttpResult CurlHttpClient::Perform(const Job& job) {
  HttpResult result;
  result.url = job.url;
  if (!IsHttpAddress(job.url)) {
    result.error = "only http and https addresses are fetched";
    return result;
  }
  const CurlApi& curl = *_curl;
  auto* multi = static_cast<CURLM*>(_multi);
  CURL* easy = curl.curl_easy_init();
  if (!easy) {
    result.error = "libcurl is not available";
    return result;
  }
  Transfer transfer;
  transfer.maxBytes = job.options.maxBodyBytes;
  char detail[CURL_ERROR_SIZE] = {};
  ApplyOptions(curl, easy, job.url, job.options, transfer, detail);

  curl.curl_multi_add_handle(multi, easy);
  CURLcode code = CURLE_OK;
  bool done = false;
  while (!done && !_stopping) {
    int running = 0;
    curl.curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl.curl_multi_info_read(multi, &left))
      if (message->msg == CURLMSG_DONE) {
        code = message->data.result;
        done = true;
      }
    if (!done) curl.curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  long status = 0;
  curl.curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
  curl.curl_multi_remove_handle(multi, easy);
  curl.curl_easy_cleanup(easy);

  if (!done) {
    result.error = "cancelled";
    return result;
  }
  result.statusCode = status;
  if (code != CURLE_OK) {
    result.error = DescribeFailure(curl, code, detail, job.options, transfer.overLimit);
    return result;  // a cut-off body is of no use to anyone
  }
  result.body = std::move(transfer.body);
  if (status < 200 || status >= 300) result.error = "server answered " + std::to_string(status);
  return result;
}

}  // namespace engine::platform
