/*
 * Serves fixed answers over real loopback sockets. One thread accepts connections and starts a
 * further thread for each, which reads one request, picks the answer from its path and closes the
 * socket. Blocking waits for input go through a short poll that also watches the stop flag, so the
 * destructor can join the threads even while a client stays silent.
 */
#include "HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace engine::platform::testing {
namespace {

// Upper bound on one poll, and so roughly how long a waiting thread takes to notice the stop flag.
constexpr int kPollMs = 20;

int BoundSocket(int& port) {
  int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port
  if (fd < 0 || bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
  socklen_t length = sizeof address;
  // Port 0 was only a request for a free port, so the number actually assigned has to be read
  // back.
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  port = ntohs(address.sin_port);
  return fd;
}

// Returns false when the server is stopping or poll fails; a timeout just loops to check the flag
// again. A hang-up by the peer also counts as readable, and the following recv then reports it by
// returning 0.
bool WaitReadable(int fd, const std::atomic<bool>& stopping) {
  while (!stopping) {
    pollfd entry{fd, POLLIN, 0};
    int ready = poll(&entry, 1, kPollMs);
    if (ready > 0) return true;
    if (ready < 0) return false;
  }
  return false;
}

void SendAll(int fd, const std::string& data) {
  std::size_t sent = 0;
  while (sent < data.size()) {
    // Without MSG_NOSIGNAL, writing to a connection the client has closed would raise SIGPIPE and
    // end the test process. send may also take just part of the data, hence the loop.
    ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client gave up, as it should on an oversized body
    sent += static_cast<std::size_t>(n);
  }
}

std::string Response(const std::string& status, const std::string& headers, const std::string& body,
                     bool withLength = true) {
  std::string text = "HTTP/1.1 " + status + "\r\nConnection: close\r\n" + headers;
  // Without a length, the client learns where the body ends from the closing of the connection.
  if (withLength) text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  return text + "\r\n" + body;
}

// Searching backwards from position 0 can match just at the start, so this is a prefix test.
// "/redirect/3" gives 3, and a tail without digits gives 0.
bool TakeNumber(const std::string& path, const std::string& prefix, long& number) {
  if (path.rfind(prefix, 0) != 0) return false;
  number = std::strtol(path.c_str() + prefix.size(), nullptr, 10);
  return true;
}

}  // namespace

HttpTestServer::HttpTestServer() {
  _listener = BoundSocket(_port);
  // Listening starts before the thread does, so a client may connect as soon as the constructor
  // returns and wait in the queue until accepted.
  if (_listener >= 0) listen(_listener, 16);
  _acceptor = std::thread([this] { AcceptLoop(); });
}

// The order matters. The acceptor is joined first because it adds to _connections, so the loop
// afterwards can walk the vector without the lock. The listener is closed last because the
// acceptor polls it.
HttpTestServer::~HttpTestServer() {
  _stopping = true;
  _acceptor.join();
  for (auto& connection : _connections) connection.join();
  if (_listener >= 0) close(_listener);
}

std::string HttpTestServer::RefusingUrl() {
  int port = 0;
  int fd = BoundSocket(port);  // bound but never listening: connections are refused
  std::string url = "http://127.0.0.1:" + std::to_string(port) + "/hello";
  static std::vector<int> keepBound;  // held so no other test takes the port meanwhile
  keepBound.push_back(fd);
  return url;
}

void HttpTestServer::AcceptLoop() {
  while (_listener >= 0 && WaitReadable(_listener, _stopping)) {
    int client = accept4(_listener, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0) continue;
    std::lock_guard lock(_mutex);
    _connections.emplace_back([this, client] { Serve(client); });
  }
}

void HttpTestServer::Serve(int client) {
  std::string path;
  if (ReadRequest(client, path)) {
    // Counted before answering, so a client that has its answer already finds its request in
    // RequestCount.
    ++_requests;
    Answer(client, path);
  }
  close(client);
}

// Reads up to the blank line that ends the headers, however the request is split across packets.
// It returns false if the client leaves or the server stops first.
bool HttpTestServer::ReadRequest(int client, std::string& path) {
  std::string request;
  char buffer[4096];
  while (request.find("\r\n\r\n") == std::string::npos) {
    if (!WaitReadable(client, _stopping)) return false;
    ssize_t n = recv(client, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    request.append(buffer, static_cast<std::size_t>(n));
  }
  // The path stands between the first two spaces: "GET /hello HTTP/1.1" gives "/hello".
  std::size_t start = request.find(' ') + 1;
  path = request.substr(start, request.find(' ', start) - start);
  return true;
}

void HttpTestServer::Answer(int client, const std::string& path) {
  long n = 0;
  if (path == "/hello") {
    SendAll(client, Response("200 OK", "Content-Type: text/plain\r\n", "hello, world"));
  } else if (TakeNumber(path, "/redirect/", n)) {
    // The number counts down through the redirects: "/redirect/2" leads to 1, then 0, which makes
    // three requests in all.
    if (n <= 0)
      SendAll(client, Response("200 OK", "", "arrived"));
    else
      SendAll(client, Response("302 Found", "Location: /redirect/" + std::to_string(n - 1) + "\r\n", ""));
  } else if (path == "/to-ftp") {
    SendAll(client, Response("302 Found", "Location: ftp://127.0.0.1:1/file\r\n", ""));
  } else if (TakeNumber(path, "/big/", n)) {
    SendAll(client, Response("200 OK", "", std::string(static_cast<std::size_t>(n), 'x')));
  } else if (TakeNumber(path, "/stream/", n)) {
    SendAll(client, Response("200 OK", "", std::string(static_cast<std::size_t>(n), 'x'), false));
  } else if (path == "/silent") {
    char byte;
    // Hold the connection until the client hangs up or the server stops.
    while (WaitReadable(client, _stopping) && recv(client, &byte, 1, 0) > 0) {
    }
  } else {
    SendAll(client, Response("404 Not Found", "", "not here"));
  }
}

}  // namespace engine::platform::testing
