#pragma once
// What a VideoPlayer plays from: a film opened by path, asked for the picture at a time,
// with its whole sound track read at once. Two kinds stand behind it: the decoder in this
// process (InProcessFilm), and the same decoder run in a child process (FilmProcess),
// which keeps libav and the dozens of libraries it pulls in out of the app's own memory;
// some of those (OpenSSL, glib, the C++ codec libraries) cannot be unloaded once loaded.
//
// Which kind NewFilmSource makes is chosen once per process: an executable whose main
// answers ServeFilmDecoderIfAsked (FilmDecoderService.h) names itself with DecodeFilmsIn;
// any other program (the tests, the tools) decodes in its own process.
#include <memory>
#include <string>
#include <vector>

#include "engine/video/VideoFrame.h"

namespace engine::video {

class FilmSource {
 public:
  virtual ~FilmSource() = default;

  // Opens the film at its start; false, with a log line saying why, when it cannot.
  virtual bool Open(const std::string& path) = 0;
  virtual bool IsOpen() const = 0;
  virtual int Width() const = 0;          // pixels
  virtual int Height() const = 0;         // pixels
  virtual double Duration() const = 0;    // seconds of picture, 0 when unknown
  virtual void Seek(double seconds) = 0;  // pictures continue from there
  // As VideoDecoder::FrameAt: the latest picture not after `seconds`, or null.
  virtual const VideoFrame* FrameAt(double seconds) = 0;
  virtual bool EndReached() const = 0;
  // The whole sound track as interleaved stereo float at VideoDecoder::kAudioSampleRate;
  // empty when the film is silent.
  virtual std::vector<float> ReadSound() = 0;
};

// The program that serves films in a child process, or "" to decode in this one.
void DecodeFilmsIn(std::string program);
const std::string& FilmDecoderProgram();

// A source of the kind chosen by DecodeFilmsIn, not yet open.
std::unique_ptr<FilmSource> NewFilmSource();

}  // namespace engine::video
