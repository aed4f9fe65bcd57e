/*
 * Plays a film through a child process, one blocking request and answer at a time. Open ends any
 * earlier child, starts a new one on a socket pair and asks it to open the path; later calls go
 * through Ask, which leaves the answer in _reply for the caller to unpack. Any breakdown ends in
 * Fail, which stops the child and marks the film as ended, while the last picture received stays
 * available.
 */
#include "engine/video/FilmProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "engine/core/Log.h"
#include "engine/video/FilmDecoderService.h"

extern char** environ;

namespace engine::video {
namespace {

using film::Kind;

// The descriptor the child finds its end of the socket on.
constexpr int kChildFd = 3;
// How long a child that was told to go (its socket closed) gets before it is killed.
constexpr auto kExitWait = std::chrono::milliseconds(500);

// Polls every 2 ms until the child is reaped or the time is up. Zero from waitpid means it still
// runs; an error other than EINTR means there is nothing left to wait for, which counts as done.
bool ReapWithin(pid_t child, std::chrono::milliseconds wait) {
  auto until = std::chrono::steady_clock::now() + wait;
  int status = 0;
  while (true) {
    pid_t r = ::waitpid(child, &status, WNOHANG);
    if (r == child || (r < 0 && errno != EINTR)) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

}  // namespace

FilmProcess::FilmProcess(std::string program, int answerMs)
    : _program(std::move(program)), _answerMs(answerMs) {}

FilmProcess::~FilmProcess() { Stop(); }

bool FilmProcess::Start() {
  int ends[2];
  // Close-on-exec keeps the app's end out of the child. If the child inherited a copy of it,
  // closing it here would not end the stream, and the child would wait for ever.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
    Log::Error(std::string("Video: no socket for the film decoder: ") + std::strerror(errno));
    return false;
  }
  // dup2 onto kChildFd clears close-on-exec there, but not when the end already sits on it.
  if (ends[1] == kChildFd) {
    // The copy is asked for at 4 or above, so the dup2 in the child has two different descriptors
    // and does clear the flag.
    int moved = ::fcntl(ends[1], F_DUPFD_CLOEXEC, kChildFd + 1);
    ::close(ends[1]);
    ends[1] = moved;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], kChildFd);
  std::string fd = std::to_string(kChildFd);
  char* argv[] = {_program.data(), const_cast<char*>(kFilmDecoderFlag), fd.data(), nullptr};
  int error = ::posix_spawn(&_child, _program.c_str(), &actions, nullptr, argv, environ);
  // The app gives up its copy of the child's end too, so that the child's death shows up as a
  // closed socket.
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[1]);
  if (error != 0) {
    // The id is not meaningful after a failed spawn, and Stop would wait for or kill whatever it
    // named.
    _child = 0;
    ::close(ends[0]);
    Log::Error("Video: cannot start the film decoder " + _program + ": " + std::strerror(error));
    return false;
  }
  _channel.Adopt(ends[0]);
  return true;
}

// Closing the socket tells the child to end; one that does not is killed.
void FilmProcess::Stop() {
  // This comes before the wait: the child sits in Receive without a time limit, and the closed
  // socket is what makes it leave its loop. With no child running, the whole method only resets
  // state, so it can be called repeatedly.
  _channel.Close();
  if (_child > 0 && !ReapWithin(_child, kExitWait)) {
    ::kill(_child, SIGKILL);
    ReapWithin(_child, kExitWait);
  }
  _child = 0;
  _open = false;
}

void FilmProcess::Fail(const std::string& what) {
  Log::Error("Video: the film decoder " + what + "; the film of " + _path + " ends here");
  Stop();
  // Stop has closed the channel, so later requests return from Ask at once without logging again.
  _ended = true;
}

// Sends a request and waits for its answer, writing the child's log lines on the way.
bool FilmProcess::Ask(Kind request, const std::vector<std::uint8_t>& payload, Kind answer) {
  film::Message& reply = _reply;
  if (!_channel.IsOpen()) return false;
  if (!_channel.Send(request, payload)) {
    Fail("is gone");
    return false;
  }
  while (_channel.Receive(reply, _answerMs)) {
    if (reply.kind == answer) return true;
    film::Reader in(reply.payload);
    std::int32_t level = 0;
    std::string text;
    // A message that is neither the answer nor a well-formed log line ends the wait as a failure.
    // The level is checked against the enum's range before it is cast.
    if (reply.kind != Kind::Log || !in.Get(level) || !in.GetString(text) || level < 0 ||
        level > static_cast<int>(LogLevel::Exception))
      break;
    Log::Write(static_cast<LogLevel>(level), text);
  }
  Fail("did not answer");
  return false;
}

bool FilmProcess::Open(const std::string& path) {
  Stop();
  _path = path;
  _ended = _hasFrame = false;
  _width = _height = 0;
  _duration = 0;
  if (!Start()) return false;
  film::Writer out;
  out.PutString(path);
  if (!Ask(Kind::Open, out.bytes, Kind::Opened)) return false;
  film::Reader in(_reply.payload);
  std::uint8_t ok = 0;
  std::int32_t w = 0, h = 0;
  if (!in.Get(ok) || !in.Get(w) || !in.Get(h) || !in.Get(_duration)) {
    Fail("sent a broken answer");
    return false;
  }
  // A refusal is an ordinary outcome, so the child is stopped without Fail and the film is not
  // marked as ended.
  if (!ok) {  // the child has logged why
    Stop();
    return false;
  }
  _width = w;
  _height = h;
  _open = true;
  Log::Info("Video: " + path + " is decoded in process " + std::to_string(_child));
  return true;
}

void FilmProcess::Seek(double seconds) {
  film::Writer out;
  out.Put(seconds);
  // After a failure `_ended` must stay as Fail set it, so the flags are cleared only on success.
  // The child forgets its last sent index at the same time, so its next picture brings pixels.
  if (!Ask(Kind::Seek, out.bytes, Kind::Seeked)) return;
  _ended = _hasFrame = false;
}

// A picture's pixels come only when it is new; otherwise the one held stays.
bool FilmProcess::TakeFrame(film::Reader in) {
  std::uint8_t has = 0, ended = 0, fresh = 0;
  if (!in.Get(has) || !in.Get(ended)) return false;
  _ended = ended != 0;
  // No picture in the answer is valid and leaves the one held, if any, in place.
  if (!has) return true;
  std::int32_t w = 0, h = 0;
  if (!in.Get(_frame.index) || !in.Get(_frame.time) || !in.Get(w) || !in.Get(h) || !in.Get(fresh))
    return false;
  if (fresh) {
    // A 2 x 2 picture must bring 16 bytes. The signs are tested before the casts, and the product
    // is taken in size_t because it could overflow an int.
    if (!in.GetBytes(_frame.rgba) || w <= 0 || h <= 0 ||
        _frame.rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4)
      return false;
    _frame.width = w;
    _frame.height = h;
  } else if (!_hasFrame) {
    // The child claims its picture was already sent, but none is held to show.
    return false;
  }
  _hasFrame = true;
  return true;
}

const VideoFrame* FilmProcess::FrameAt(double seconds) {
  // Once the film has failed, the last picture goes on being returned.
  if (!_open) return _hasFrame ? &_frame : nullptr;
  film::Writer out;
  out.Put(seconds);
  if (Ask(Kind::FrameAt, out.bytes, Kind::Frame) && !TakeFrame(film::Reader(_reply.payload)))
    Fail("sent a broken picture");
  return _hasFrame ? &_frame : nullptr;
}

std::vector<float> FilmProcess::ReadSound() {
  if (!Ask(Kind::Sound, {}, Kind::SoundData)) return {};
  std::vector<std::uint8_t> bytes;
  if (!film::Reader(_reply.payload).GetBytes(bytes) || bytes.size() % sizeof(float) != 0) {
    Fail("sent a broken sound track");
    return {};
  }
  // Copied rather than cast, since the bytes are not stored as float objects; 8 bytes become 2
  // samples.
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  return samples;
}

}  // namespace engine::video
