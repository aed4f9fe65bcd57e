#pragma once
// A film decoded in a child process: PROGRAM --film-decoder FD (FilmDecoderService.h),
// spoken to over a socket pair (FilmChannel.h). The app's process never loads libav, so
// nothing of it stays mapped once the film is over; the child ends when this closes.
//
// Every call waits for the child's answer, as the in-process decoder would compute it,
// but never longer than `answerMs`: a child that dies, hangs or talks nonsense is ended,
// logged once, and the film counts as over (EndReached), so the app goes on without it.
// The child's log lines are written to this process's log as they arrive.
#include <sys/types.h>

#include "engine/video/FilmChannel.h"
#include "engine/video/FilmSource.h"

namespace engine::video {

class FilmProcess final : public FilmSource {
 public:
  static constexpr int kAnswerMs = 10000;  // generous: the child loads libav on a busy machine

  explicit FilmProcess(std::string program, int answerMs = kAnswerMs);
  FilmProcess(const FilmProcess&) = delete;
  FilmProcess& operator=(const FilmProcess&) = delete;
  ~FilmProcess() override;

  bool Open(const std::string& path) override;
  bool IsOpen() const override { return _open; }
  int Width() const override { return _width; }
  int Height() const override { return _height; }
  double Duration() const override { return _duration; }
  void Seek(double seconds) override;
  const VideoFrame* FrameAt(double seconds) override;
  bool EndReached() const override { return _ended; }
  std::vector<float> ReadSound() override;

  pid_t ChildId() const { return _child; }  // 0 when no child runs

 private:
  bool Start();
  void Stop();
  void Fail(const std::string& what);
  // The answer lands in _reply, whose buffer is kept from one picture to the next.
  bool Ask(film::Kind request, const std::vector<std::uint8_t>& payload, film::Kind answer);
  bool TakeFrame(film::Reader in);

  std::string _program;
  int _answerMs;
  pid_t _child = 0;
  film::Channel _channel;
  std::string _path;
  bool _open = false, _ended = false, _hasFrame = false;
  int _width = 0, _height = 0;
  double _duration = 0;
  VideoFrame _frame;
  film::Message _reply;
};

}  // namespace engine::video
