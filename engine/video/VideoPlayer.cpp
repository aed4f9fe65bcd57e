/*
 * Runs a video from the component's lifecycle: Play opens the file once through Prepare, then each
 * Update while playing moves _time forward, asks the decoder for the picture due then and copies
 * it into the target texture. Sound is decoded up front into a clip that an AudioSource plays on
 * its own. At the end the player either seeks back to 0 and carries on, or stops and raises
 * loopPointReached.
 */
#include "engine/video/VideoPlayer.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/gpu/Texture.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

double VideoPlayer::length() const { return _decoder.IsOpen() ? _decoder.Duration() : 0; }
int VideoPlayer::width() const { return _decoder.IsOpen() ? _decoder.Width() : 0; }
int VideoPlayer::height() const { return _decoder.IsOpen() ? _decoder.Height() : 0; }

// The sound is read whole by a second decoder so the pictures' decoder never has to
// buffer ahead for it; a splash's few seconds of stereo are small.
std::shared_ptr<const audio::AudioClip> VideoPlayer::DecodeSound() {
  video::VideoDecoder sound;
  if (!sound.Open(url) || !sound.HasAudio()) return nullptr;
  std::vector<float> samples;
  std::vector<float> chunk(4096 * video::VideoDecoder::kAudioChannels);
  // The cap bounds the loop: 100000 pulls of 4096 frames is 409,600,000 frames, about 8533 seconds
  // at 48 kHz.
  for (int guard = 0; guard < 100000; ++guard) {
    std::size_t got = sound.ReadAudio(chunk.data(), 4096);
    if (got == 0) break;
    // got counts stereo frames, so a last pull of 1000 keeps 2000 floats and drops the silence
    // that fills the rest of the chunk.
    samples.insert(samples.end(), chunk.begin(),
                   chunk.begin() + static_cast<long>(got * video::VideoDecoder::kAudioChannels));
  }
  if (samples.empty()) return nullptr;
  return audio::AudioClip::FromSamples(url, std::move(samples), video::VideoDecoder::kAudioChannels, video::VideoDecoder::kAudioSampleRate);
}

bool VideoPlayer::Prepare() {
  if (_prepared) return true;
  if (!_decoder.Open(url)) {
    errorReceived.Invoke(*this, "cannot open " + url);
    return false;
  }
  // A file without sound leaves _sound empty, which is why later uses test it first; preparing
  // still succeeds.
  if (auto clip = DecodeSound()) {
    _sound = gameObject().AddComponent<AudioSource>();
    _sound->SetClip(clip);
  }
  _prepared = true;
  return true;
}

void VideoPlayer::OnEnable() {
  if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Play() {
  if (!Prepare()) return;
  _playing = true;
  if (_sound && !_sound->isPlaying()) {
    _sound->SetTime(_time);
    _sound->Play();
  }
}

void VideoPlayer::Pause() {
  _playing = false;
  if (_sound) _sound->Pause();
}

void VideoPlayer::Stop() {
  _playing = false;
  _time = 0;
  if (_sound) _sound->Stop();
  if (_prepared) _decoder.Seek(0);
}

void VideoPlayer::Update() {
  if (!_playing) return;
  _time += Time().unscaledDeltaTime();
  _frame = _decoder.FrameAt(_time);
  Upload();
  if (_decoder.EndReached()) {
    if (isLooping) {
      _time = 0;
      _decoder.Seek(0);
      if (_sound) _sound->Play();
      return;
    }
    _playing = false;
    loopPointReached.Invoke(*this);
  }
}

void VideoPlayer::Upload() {
  if (!_frame || !targetTexture || _frame->index == _uploadedIndex) return;
  if (targetTexture->Width() != _frame->width || targetTexture->Height() != _frame->height) {
    Log::Warning("VideoPlayer: target texture is not the video's size; picture skipped");
    // Marking the picture as handled gives one warning per picture instead of one per Update.
    _uploadedIndex = _frame->index;
    return;
  }
  // Frames arrive top row first; textures keep the bottom row first.
  std::vector<std::uint8_t> flipped(_frame->rgba.size());
  std::size_t row = static_cast<std::size_t>(_frame->width) * 4;
  // Row y lands in row height - 1 - y: with 4 rows, 0 goes to 3 and 1 goes to 2.
  for (int y = 0; y < _frame->height; ++y)
    std::memcpy(flipped.data() + row * static_cast<std::size_t>(_frame->height - 1 - y),
                _frame->rgba.data() + row * static_cast<std::size_t>(y), row);
  targetTexture->Update(flipped);
  _uploadedIndex = _frame->index;
}

}  // namespace engine
