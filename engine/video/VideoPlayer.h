#pragma once
// Plays an MP4 on its object: pictures at the right time into a texture, its sound
// through an audio source, once (no looping), then `loopPointReached`. The film is
// decoded by a FilmSource of the process's chosen kind (in this process, or in a child
// process when the executable serves one; see FilmSource.h).
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/video/FilmSource.h"

namespace engine {

namespace gpu {
class Texture;
}

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::string url;  // a file path
  bool playOnAwake = false;
  bool isLooping = false;  // the splash never loops; kept for completeness
  // The picture goes here (RGBA8, bottom row first, resized to the video on first frame).
  std::shared_ptr<gpu::Texture> targetTexture;

  bool Prepare();
  bool isPrepared() const { return _prepared; }
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const { return _playing; }
  double time() const { return _time; }
  double length() const;
  int width() const;
  int height() const;
  // The latest decoded picture (top row first), or null before the first.
  const video::VideoFrame* currentFrame() const { return _frame; }

  Event<VideoPlayer&> loopPointReached;
  Event<VideoPlayer&, const std::string&> errorReceived;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  void Upload();
  std::shared_ptr<const audio::AudioClip> DecodeSound();
  std::unique_ptr<video::FilmSource> _film;  // made by Prepare
  const video::VideoFrame* _frame = nullptr;
  std::uint64_t _uploadedIndex = ~std::uint64_t{0};
  bool _prepared = false, _playing = false;
  double _time = 0;
  Ref<AudioSource> _sound;
};

}  // namespace engine
