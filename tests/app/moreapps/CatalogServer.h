#pragma once
// A cross-promotion server for the tests: plain HTTP/1.1 on 127.0.0.1, answering each path
// with whatever the test put there (404 otherwise), one connection per request, and
// counting what was asked for.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace moreapps_test {

class CatalogServer {
 public:
  CatalogServer();
  ~CatalogServer();
  CatalogServer(const CatalogServer&) = delete;
  CatalogServer& operator=(const CatalogServer&) = delete;

  // "http://127.0.0.1:PORT/" — the base address the app is given.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
  std::string Url(const std::string& path) const { return Base() + path; }

  void Serve(const std::string& path, std::string body, int status = 200);
  void Remove(const std::string& path);
  int Requests(const std::string& path) const;

 private:
  struct Answer {
    int status;
    std::string body;
  };
  void AcceptLoop();
  void Handle(int client);

  int _listener = -1;
  int _port = 0;
  std::atomic<bool> _stopping{false};
  std::thread _acceptor;
  mutable std::mutex _mutex;
  std::map<std::string, Answer> _answers;
  std::map<std::string, int> _requests;
  std::vector<std::thread> _connections;
};

}  // namespace moreapps_test
