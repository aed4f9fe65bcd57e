#pragma once
// A film decoded in this process by VideoDecoder (libav loaded for as long as it is open).
// The sound is read whole by a second decoder, so the pictures' decoder never has to
// buffer ahead for it; a splash's few seconds of stereo are small.
#include "engine/video/FilmSource.h"
#include "engine/video/VideoDecoder.h"

namespace engine::video {

class InProcessFilm final : public FilmSource {
 public:
  bool Open(const std::string& path) override;
  bool IsOpen() const override { return _decoder.IsOpen(); }
  int Width() const override { return _decoder.Width(); }
  int Height() const override { return _decoder.Height(); }
  double Duration() const override { return _decoder.Duration(); }
  void Seek(double seconds) override { _decoder.Seek(seconds); }
  const VideoFrame* FrameAt(double seconds) override { return _decoder.FrameAt(seconds); }
  bool EndReached() const override { return _decoder.EndReached(); }
  std::vector<float> ReadSound() override;

 private:
  VideoDecoder _decoder;
  std::string _path;
};

}  // namespace engine::video
