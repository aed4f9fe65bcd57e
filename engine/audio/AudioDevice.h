#pragma once
// The sound card, through SDL: a device that asks for stereo 48 kHz float frames on SDL's
// audio thread. Without a sound card SDL's "dummy" driver stands in and still pulls frames.
#include <SDL_audio.h>

#include <functional>
#include <memory>
#include <string>

namespace engine::audio {

class AudioDevice {
 public:
  // Called on SDL's audio thread with room for `frames` interleaved stereo frames; it must
  // fill all of them.
  using Pull = std::function<void(float* out, int frames)>;
  // Frames asked for a pull: about 5.3 ms at 48 kHz. A key's note then waits at most two
  // of them (the next pull and its playout), so with a frame of input a toddler hears the
  // instrument within 30 ms; mixing 32 voices for a pull takes a few tens of microseconds.
  static constexpr int kRequestedBufferFrames = 256;

  // Null, with a log line saying why, when SDL has no usable audio driver.
  static std::unique_ptr<AudioDevice> Open(Pull pull);
  // Waits for a running callback to return, so whatever `pull` touches may die afterwards.
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  const std::string& DriverName() const { return _driver; }
  // Frames the device asks for in one callback.
  int BufferFrames() const { return _bufferFrames; }

 private:
  explicit AudioDevice(Pull pull) : _pull(std::move(pull)) {}
  static void Callback(void* self, Uint8* stream, int bytes);

  Pull _pull;
  SDL_AudioDeviceID _id = 0;
  std::string _driver;
  int _bufferFrames = 0;
};

}  // namespace engine::audio
