/*
 * Plays a film against a clock that Update advances, copying each new picture into a texture while
 * an AudioSource plays the sound. Play goes through Prepare, which opens the film and decodes its
 * whole sound up front. Update then adds the frame's time, fetches the picture due and hands it to
 * Upload.
 */
#include "engine/video/VideoPlayer.h"

#include <cstring>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/gpu/Texture.h"
#include "engine/video/VideoDecoder.h"

namespace engine {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

double VideoPlayer::length() const { return _film && _film->IsOpen() ? _film->Duration() : 0; }
int VideoPlayer::width() const { return _film && _film->IsOpen() ? _film->Width() : 0; }
int VideoPlayer::height() const { return _film && _film->IsOpen() ? _film->Height() : 0; }

std::shared_ptr<const audio::AudioClip> VideoPlayer::DecodeSound() {
  std::vector<float> samples = _film->ReadSound();
  if (samples.empty()) return nullptr;
  return audio::AudioClip::FromSamples(url, std::move(samples), video::VideoDecoder::kAudioChannels,
                                       video::VideoDecoder::kAudioSampleRate);
}

bool VideoPlayer::Prepare() {
  if (_prepared) return true;
  if (!_film) _film = video::NewFilmSource();
  if (!_film->Open(url)) {
    errorReceived.Invoke(*this, "cannot open " + url);
    return false;
  }
  // A film without samples gives no clip, so _sound stays empty and its other uses test it first.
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
  // Sound starts from _time to rejoin the pictures after a pause; one already playing is not
  // moved.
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
  // Before a successful Prepare there may be no _film to seek.
  if (_prepared) _film->Seek(0);
}

void VideoPlayer::Update() {
  if (!_playing) return;
  _time += Time().unscaledDeltaTime();
  _frame = _film->FrameAt(_time);
  Upload();
  if (_film->EndReached()) {
    if (isLooping) {
      _time = 0;
      _film->Seek(0);
      if (_sound) _sound->Play();
      return;
    }
    // Cleared before the event, so a listener that calls Play is not overruled afterwards.
    _playing = false;
    loopPointReached.Invoke(*this);
  }
}

void VideoPlayer::Upload() {
  if (!_frame || !targetTexture || _frame->index == _uploadedIndex) return;
  if (targetTexture->Width() != _frame->width || targetTexture->Height() != _frame->height) {
    Log::Warning("VideoPlayer: target texture is not the video's size; picture skipped");
    // Marking the skipped picture as done limits the warning to one per picture.
    _uploadedIndex = _frame->index;
    return;
  }
  // Frames arrive top row first; textures keep the bottom row first.
  std::vector<std::uint8_t> flipped(_frame->rgba.size());
  std::size_t row = static_cast<std::size_t>(_frame->width) * 4;
  // With height 4, source row 0 lands in row 3 and row 3 in row 0.
  for (int y = 0; y < _frame->height; ++y)
    std::memcpy(flipped.data() + row * static_cast<std::size_t>(_frame->height - 1 - y),
                _frame->rgba.data() + row * static_cast<std::size_t>(y), row);
  targetTexture->Update(flipped);
  _uploadedIndex = _frame->index;
}

}  // namespace engine
