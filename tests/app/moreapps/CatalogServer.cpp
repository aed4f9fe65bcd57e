/*
 * Runs a small HTTP server on the loopback interface that answers from a table of paths and counts
 * the requests for each. One thread accepts connections and starts another thread per client. The
 * table and the counts are shared with the test's thread under one mutex, and a stop flag ends the
 * waits when the server is destroyed.
 */
#include "CatalogServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace moreapps_test {

namespace {

bool Readable(int fd, const std::atomic<bool>& stopping) {
  while (!stopping) {
    // Waits in slices of 20 ms so the stop flag is noticed soon even when no data comes. A poll
    // error counts as not readable.
    pollfd entry{fd, POLLIN, 0};
    int ready = poll(&entry, 1, 20);
    if (ready != 0) return ready > 0;
  }
  return false;
}

void SendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
    // connection into an error result instead of a SIGPIPE that would end the process.
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client hung up (an oversized body, say)
    sent += static_cast<std::size_t>(n);
  }
}

}  // namespace

CatalogServer::CatalogServer() {
  _listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (_listener >= 0 && bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // The port was left at zero, so the system picked a free one, and getsockname reads back
    // which.
    socklen_t length = sizeof address;
    getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
    _port = ntohs(address.sin_port);
    listen(_listener, 16);
  }
  _acceptor = std::thread([this] { AcceptLoop(); });
}

CatalogServer::~CatalogServer() {
  _stopping = true;
  // The acceptor must end first: after that no thread is added to the list, so it can be walked
  // without the lock.
  _acceptor.join();
  for (auto& c : _connections) c.join();
  if (_listener >= 0) close(_listener);
}

void CatalogServer::Serve(const std::string& path, std::string body, int status) {
  std::lock_guard lock(_mutex);
  _answers["/" + path] = {status, std::move(body)};
}

void CatalogServer::Remove(const std::string& path) {
  std::lock_guard lock(_mutex);
  _answers.erase("/" + path);
}

int CatalogServer::Requests(const std::string& path) const {
  std::lock_guard lock(_mutex);
  auto it = _requests.find("/" + path);
  return it == _requests.end() ? 0 : it->second;
}

void CatalogServer::AcceptLoop() {
  while (_listener >= 0 && Readable(_listener, _stopping)) {
    int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::lock_guard lock(_mutex);
    _connections.emplace_back([this, client] { Handle(client); });
  }
}

void CatalogServer::Handle(int client) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos && Readable(client, _stopping)) {
    ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  std::size_t start = request.find(' ');
  if (start == std::string::npos) {
    close(client);
    return;
  }
  // For "GET /a.json HTTP/1.1" the spaces are at 3 and 11, so seven characters from index 4 give
  // "/a.json", with the leading slash the table keys also carry.
  std::string path = request.substr(start + 1, request.find(' ', start + 1) - start - 1);
  Answer answer{404, "not here"};
  {
    std::lock_guard lock(_mutex);
    // Unknown paths are counted too. The answer is copied under the lock, so a slow client does
    // not hold up the others while it is sent.
    ++_requests[path];
    if (auto it = _answers.find(path); it != _answers.end()) answer = it->second;
  }
  std::string head = "HTTP/1.1 " + std::to_string(answer.status) + (answer.status == 200 ? " OK" : " Error") +
                     "\r\nConnection: close\r\nContent-Length: " + std::to_string(answer.body.size()) +
                     "\r\n\r\n";
  SendAll(client, head + answer.body);
  close(client);
}

}  // namespace moreapps_test
