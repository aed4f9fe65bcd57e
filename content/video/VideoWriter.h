#pragma once
// Encodes RGBA8 pictures at a fixed frame rate, with optional stereo float sound, into an
// MP4 (H.264 through libx264, or MPEG-4 part 2 where libavcodec lacks it; AAC sound;
// yuv420p). The content pipeline bakes the splash film with it. Encoding runs on one
// thread with bit-exact flags so the same input gives the same file on the same machine.
// Failures are logged; a file that could not be finished is removed.
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "content/video/VideoWriterSettings.h"

namespace content::video {

class VideoWriter {
 public:
  VideoWriter();
  VideoWriter(const VideoWriter&) = delete;
  VideoWriter& operator=(const VideoWriter&) = delete;
  // Finishes the file if Finish was not called.
  ~VideoWriter();

  bool Open(const std::string& path, const VideoWriterSettings& settings);
  // One picture: width * height * 4 bytes of RGBA8, top row first, no row padding.
  bool WriteFrame(std::span<const std::uint8_t> rgba);
  // Interleaved left/right samples at the settings' sample rate, any amount per call.
  // Write sound alongside the pictures it belongs to: the muxer holds packets in memory
  // until both tracks have reached the same time.
  bool WriteAudio(std::span<const float> stereo);
  // Flushes the encoders and writes the index; the file is complete once this returns true.
  bool Finish();

  bool IsOpen() const;
  // "libx264" or "mpeg4": which encoder this libavcodec offered.
  std::string VideoCodecName() const;
  int FramesWritten() const;  // since Open, still counted after Finish

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace content::video
