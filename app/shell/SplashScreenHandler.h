#pragma once
// The start-up splash: the maker's film plays once from the streaming assets; when it
// ends the app's music is asked for and the selection scene opens straight away (no
// curtain: there is nothing to cover yet).
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class VideoPlayer;
}  // namespace engine

class SplashScreenHandler : public engine::Component {
 public:
  static inline const std::string MainBg = "Babies ( looped ).wav";
  static inline const std::string kSplashFile = "/Bramlet Splash Screen Portrait.mp4";
  static constexpr int kSelectionSceneIndex = 1;

  engine::Ref<engine::Camera> mainCamera;  // carries the video player

  void EndReached(engine::VideoPlayer& videoPlayer);

 protected:
  void Start() override;
  bool WantsUpdates() const override { return true; }

 private:
  bool _ended = false;
};
