/*
 * Opens an SDL playback device and passes each of its callbacks on to the pull function given to
 * Open. SDL keeps a raw pointer to the AudioDevice as callback data, so the object is made on the
 * heap before the device opens and has to stay at that address until its destructor closes the
 * device.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "engine/audio/MixFormat.h"
#include "engine/core/Log.h"

namespace engine::audio {

std::unique_ptr<AudioDevice> AudioDevice::Open(Pull pull) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Error(std::string("Audio: no audio driver: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<AudioDevice> device(new AudioDevice(std::move(pull)));
  SDL_AudioSpec want{};
  want.freq = kOutputRate;
  want.format = AUDIO_F32SYS;
  want.channels = kOutputChannels;
  want.samples = kRequestedBufferFrames;
  want.callback = &AudioDevice::Callback;
  want.userdata = device.get();
  SDL_AudioSpec have{};
  // No allowed changes: SDL converts to whatever the card wants, so the mixer always
  // produces exactly this format.
  device->_id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device->_id == 0) {
    Log::Error(std::string("Audio: cannot open the audio device: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  device->_driver = driver ? driver : "";
  device->_bufferFrames = have.samples;
  Log::Info("Audio: playing through the '" + device->_driver + "' driver, " + std::to_string(have.samples) +
            " frames a buffer");
  // SDL opens a device paused. Pulls start here, once the driver name and buffer size are stored.
  SDL_PauseAudioDevice(device->_id, 0);
  return device;
}

AudioDevice::~AudioDevice() {
  SDL_CloseAudioDevice(_id);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Callback(void* self, Uint8* stream, int bytes) {
  auto* device = static_cast<AudioDevice*>(self);
  // SDL counts in bytes and a stereo float frame takes 8, so 2048 bytes are 256 frames.
  int frames = bytes / static_cast<int>(sizeof(float) * kOutputChannels);
  device->_pull(reinterpret_cast<float*>(stream), frames);
}

}  // namespace engine::audio
