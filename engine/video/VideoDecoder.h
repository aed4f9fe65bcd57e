#pragma once
// Plays a video file by time: ask for the picture at a moment and the decoder works
// forward just far enough to find it. Pictures come out as RGBA8 (top row first), sound
// as interleaved stereo float at 48 kHz for the mixer to pull. It plays once: no looping.
//
// All calls may come from any one thread at a time (a lock guards them), but ReadAudio
// may read the file when its buffer runs dry, so the mixer should pull from the main
// thread into its own stream buffer rather than from the audio device callback.
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/video/VideoFrame.h"

namespace engine::video {

class VideoDecoder {
 public:
  static constexpr int kAudioSampleRate = 48000;  // frames per second handed out by ReadAudio
  static constexpr int kAudioChannels = 2;        // left, right, interleaved

  VideoDecoder();
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  // Opens a file and positions at its start. On a missing or unreadable file it logs an
  // error line naming the file and returns false; the decoder then stays closed.
  bool Open(const std::string& path);
  void Close();
  bool IsOpen() const;

  int Width() const;         // pixels
  int Height() const;        // pixels
  double FrameRate() const;  // frames per second, 0 when the file does not say
  double Duration() const;   // seconds of picture, 0 when the file does not say
  bool HasAudio() const;

  // Jumps to `seconds` (0 restarts); pictures and sound continue from there.
  bool Seek(double seconds);

  // The picture whose presentation time is the latest not after `seconds`, decoding
  // forward only as far as needed (one picture of look-ahead). Time only moves forward
  // here; an earlier time keeps the current picture (Seek to go back). Null while no
  // picture is due yet or the decoder is closed. The frame stays valid until the next call.
  const VideoFrame* FrameAt(double seconds);
  // FrameAt(Position() + seconds).
  const VideoFrame* Advance(double seconds);
  double Position() const;  // the time last asked for, seconds

  // True once the asked-for time reaches Duration(), or the file ran out of pictures.
  bool EndReached() const;
  // Raised once, on the call that reaches the end (again after a Seek).
  Event<>& Ended() { return _ended; }

  // Pulls up to `frames` stereo frames of sound into `out` (2 floats each) and returns
  // how many were real sound; the rest of `out` is filled with silence. Sound lines up
  // with pictures: its first sample belongs to time 0 (or the Seek target).
  std::size_t ReadAudio(float* out, std::size_t frames);

  // Pictures decoded since Open or Seek, so tests and benches can see that a jump ahead
  // decodes only what it must.
  int FramesDecoded() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  Event<> _ended;
};

}  // namespace engine::video
