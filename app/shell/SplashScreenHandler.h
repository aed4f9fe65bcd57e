#pragma once
// The start-up splash: the maker's film plays once from the streaming assets; when it
// ends the app's music is asked for and the selection scene opens straight away (no
// curtain: there is nothing to cover yet). A film that is missing or cannot be played
// gives way to the splash picture for the film's length, and the app goes on just as
// after the film; either way the music and the scene wait for the asset index.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class VideoPlayer;
}  // namespace engine

class SplashScreenHandler : public engine::Component {
 public:
  static inline const std::string MainBg = "Babies ( looped ).wav";
  static inline const std::string kSplashFile = "/Bramlet Splash Screen Portrait.mp4";
  static constexpr int kSelectionSceneIndex = 1;

  engine::Ref<engine::Camera> mainCamera;       // carries the video player
  engine::Ref<engine::GameObject> stillPicture;  // the splash picture, shown without the film
  float filmSeconds = 3;                         // how long the still stands in for the film

  void EndReached(engine::VideoPlayer& videoPlayer);
  // The film could not play: the still picture for the film's length, then as at its end.
  void PlayWithoutFilm(const std::string& why);

 protected:
  void Start() override;
  bool WantsUpdates() const override { return true; }

 private:
  engine::Routine ShowStill();
  engine::Routine GoOn();
  bool _ended = false;
  bool _withoutFilm = false;
};
