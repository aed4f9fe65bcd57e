#include "engine/video/FilmChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace engine::video::film {
namespace {

struct Header {
  Kind kind;
  std::uint32_t size;  // bytes of payload
};

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

bool Reader::GetBytes(std::vector<std::uint8_t>& out) {
  std::uint64_t size = 0;
  if (!Get(size) || size > _rest.size()) return false;
  out.assign(_rest.begin(), _rest.begin() + static_cast<long>(size));
  _rest = _rest.subspan(size);
  return true;
}

bool Reader::GetString(std::string& out) {
  std::vector<std::uint8_t> bytes;
  if (!GetBytes(bytes)) return false;
  out.assign(bytes.begin(), bytes.end());
  return true;
}

void Channel::Close() {
  if (_fd >= 0) ::close(_fd);
  _fd = -1;
}

bool Channel::Send(Kind kind, const std::vector<std::uint8_t>& payload) {
  if (_fd < 0 || payload.size() > kLargestPayload) return false;
  Header header{kind, static_cast<std::uint32_t>(payload.size())};
  std::vector<std::uint8_t> out(sizeof header + payload.size());
  std::memcpy(out.data(), &header, sizeof header);
  if (!payload.empty()) std::memcpy(out.data() + sizeof header, payload.data(), payload.size());
  std::size_t sent = 0;
  while (sent < out.size()) {
    ssize_t n = ::send(_fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    sent += static_cast<std::size_t>(n);
  }
  return true;
}

bool Channel::ReadAll(std::uint8_t* into, std::size_t size, long long deadlineMs) {
  std::size_t got = 0;
  while (got < size) {
    int wait = -1;
    if (deadlineMs >= 0) {
      long long left = deadlineMs - NowMs();
      if (left <= 0) return false;
      wait = static_cast<int>(left);
    }
    pollfd p{_fd, POLLIN, 0};
    int ready = ::poll(&p, 1, wait);
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return false;
    ssize_t n = ::recv(_fd, into + got, size - got, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool Channel::Receive(Message& message, int timeoutMs) {
  if (_fd < 0) return false;
  long long deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
  Header header{};
  if (!ReadAll(reinterpret_cast<std::uint8_t*>(&header), sizeof header, deadline)) return false;
  if (header.size > kLargestPayload) return false;
  message.kind = header.kind;
  message.payload.resize(header.size);
  return ReadAll(message.payload.data(), header.size, deadline);
}

}  // namespace engine::video::film
