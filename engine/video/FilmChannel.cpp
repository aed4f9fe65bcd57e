/*
 * Carries messages over a stream socket, each a header giving kind and size followed by that many
 * payload bytes. Send gathers the pieces and loops until all are out; Receive reads the header,
 * then the payload. Reader unpacks length-prefixed fields from received bytes.
 */
#include "engine/video/FilmChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace engine::video::film {
namespace {

// Sent as its in-memory bytes, so both ends must agree on its layout and byte order.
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
  // The length is checked against what remains before copying: 12 announced with 10 left fails and
  // leaves out untouched.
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

bool Channel::Send(Kind kind, std::span<const std::uint8_t> payload, std::span<const std::uint8_t> tail) {
  std::size_t size = payload.size() + tail.size();
  if (_fd < 0 || size > kLargestPayload) return false;
  Header header{kind, static_cast<std::uint32_t>(size)};
  iovec parts[3] = {{&header, sizeof header},
                    {const_cast<std::uint8_t*>(payload.data()), payload.size()},
                    {const_cast<std::uint8_t*>(tail.data()), tail.size()}};
  int first = 0;
  while (first < 3) {
    msghdr message{};
    message.msg_iov = parts + first;
    message.msg_iovlen = static_cast<std::size_t>(3 - first);
    // With MSG_NOSIGNAL a closed peer gives an error return instead of a SIGPIPE that could end
    // the process.
    ssize_t n = ::sendmsg(_fd, &message, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    // Step past what went out; a part sent in full is dropped.
    auto left = static_cast<std::size_t>(n);
    while (first < 3 && left >= parts[first].iov_len) left -= parts[first++].iov_len;
    // If the header and 30 bytes of a 100-byte payload went out, first is 1 and that part resumes
    // at byte 30 with 70 left.
    if (first < 3) {
      parts[first].iov_base = static_cast<std::uint8_t*>(parts[first].iov_base) + left;
      parts[first].iov_len -= left;
    }
  }
  return true;
}

// A negative deadline waits without limit. The remaining time is worked out anew on each pass, so
// interrupted or partial reads do not extend it.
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
    // Zero means the peer closed the connection before size bytes arrived.
    if (n <= 0) return false;
    got += static_cast<std::size_t>(n);
  }
  return true;
}

bool Channel::Receive(Message& message, int timeoutMs) {
  if (_fd < 0) return false;
  // One deadline covers both reads: with 200 ms allowed, a header that takes 150 leaves 50 for the
  // payload.
  long long deadline = timeoutMs < 0 ? -1 : NowMs() + timeoutMs;
  Header header{};
  if (!ReadAll(reinterpret_cast<std::uint8_t*>(&header), sizeof header, deadline)) return false;
  // Checked before the resize, so the limit Send keeps also bounds this allocation.
  if (header.size > kLargestPayload) return false;
  message.kind = header.kind;
  message.payload.resize(header.size);
  return ReadAll(message.payload.data(), header.size, deadline);
}

}  // namespace engine::video::film
