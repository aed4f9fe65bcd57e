#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for the HTTP client's tests. Every answer closes
// its connection. Paths:
//   /hello               200 "hello, world"
//   /missing             404
//   /redirect/N          302 to /redirect/N-1; /redirect/0 answers 200 "arrived"
//   /to-ftp              302 to an ftp: address
//   /big/N               200 with N bytes and a Content-Length
//   /stream/N            200 with N bytes and no length, ended by closing
//   /silent              reads the request and never answers
#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::platform::testing {

class HttpTestServer {
 public:
  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
  }
  int RequestCount() const { return _requests; }

  // An address on 127.0.0.1 where nothing listens.
  static std::string RefusingUrl();

 private:
  void AcceptLoop();
  void Serve(int client);
  bool ReadRequest(int client, std::string& path);
  void Answer(int client, const std::string& path);

  int _listener = -1;
  int _port = 0;
  std::atomic<bool> _stopping{false};
  std::atomic<int> _requests{0};
  std::thread _acceptor;
  std::mutex _mutex;
  std::vector<std::thread> _connections;
};

}  // namespace engine::platform::testing
