#pragma once
// The messages between the app and its film decoder process, over one stream socket. A
// message is a header (kind, payload size) and the payload: plain numbers in this
// machine's byte order (both ends are the same executable), strings and pixels as bytes.
//
//   app -> decoder:  Open(path)  FrameAt(seconds)  Seek(seconds)  Sound()
//   decoder -> app:  Log(level, text)* then the answer: Opened(ok, width, height,
//                    duration), Frame(has, ended, index, time, width, height[, rgba]),
//                    Seeked(), Sound(samples)
// A Frame carries its pixels only when its index differs from the last one sent.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace engine::video::film {

enum class Kind : std::uint32_t {
  Open = 1,
  FrameAt,
  Seek,
  Sound,
  Log = 100,
  Opened,
  Frame,
  Seeked,
  SoundData
};

// Larger than any picture (4096 x 4096 RGBA) or splash sound track; a header claiming
// more is a broken peer.
constexpr std::uint32_t kLargestPayload = 96u << 20;

struct Message {
  Kind kind{};
  std::vector<std::uint8_t> payload;
};

class Writer {
 public:
  template <class T>
  Writer& Put(T value) {
    static_assert(std::is_trivially_copyable_v<T>);
    Append(&value, sizeof(T));
    return *this;
  }
  Writer& PutBytes(std::span<const std::uint8_t> data) {
    PutSize(data.size());
    Append(data.data(), data.size());
    return *this;
  }
  // The length that PutBytes puts first, for bytes sent as a Channel::Send tail.
  Writer& PutSize(std::size_t size) { return Put(static_cast<std::uint64_t>(size)); }
  Writer& PutString(const std::string& s) {
    return PutBytes({reinterpret_cast<const std::uint8_t*>(s.data()), s.size()});
  }
  std::vector<std::uint8_t> bytes;

 private:
  void Append(const void* data, std::size_t size) {
    if (size == 0) return;
    std::size_t at = bytes.size();
    bytes.resize(at + size);
    std::memcpy(bytes.data() + at, data, size);
  }
};

// Reads what a Writer wrote; every Get is false once the payload is short.
class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> payload) : _rest(payload) {}
  template <class T>
  bool Get(T& value) {
    static_assert(std::is_trivially_copyable_v<T>);
    if (_rest.size() < sizeof(T)) return false;
    std::memcpy(&value, _rest.data(), sizeof(T));
    _rest = _rest.subspan(sizeof(T));
    return true;
  }
  bool GetBytes(std::vector<std::uint8_t>& out);
  bool GetString(std::string& out);

 private:
  std::span<const std::uint8_t> _rest;
};

// One end of the socket; owns the descriptor.
class Channel {
 public:
  explicit Channel(int fd = -1) : _fd(fd) {}
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;
  ~Channel() { Close(); }

  bool IsOpen() const { return _fd >= 0; }
  void Close();
  // Closes the descriptor held and takes `fd` instead.
  void Adopt(int fd) {
    Close();
    _fd = fd;
  }
  // Sends `payload` followed by `tail` as one message's payload (a picture's pixels go as
  // the tail, without being copied into the payload first). False when the peer is gone
  // (never raises SIGPIPE).
  bool Send(Kind kind, std::span<const std::uint8_t> payload = {}, std::span<const std::uint8_t> tail = {});
  // Waits up to `timeoutMs` (-1: for ever) for a whole message. False on time-out, a
  // closed or broken peer, or a header past kLargestPayload.
  bool Receive(Message& message, int timeoutMs);

 private:
  bool ReadAll(std::uint8_t* into, std::size_t size, long long deadlineMs);
  int _fd;
};

}  // namespace engine::video::film
