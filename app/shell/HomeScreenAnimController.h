#pragma once
// The home layer's exit: the phone zooms to twice its size while everything under
// mainParent fades out over the last part of the zoom; as the fade starts, the selection
// screen is told it may animate in.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {
class CanvasGroup;
class SpriteRenderer;
}  // namespace engine

class HomeScreenAnimController : public engine::Component {
 public:
  engine::Ref<engine::Transform> zoomTransform;
  engine::Ref<engine::Transform> mainParent;
  float zoomTime = 1;                   // seconds (scene setting)
  float endZoomVal = 2;                 // final uniform scale of zoomTransform
  float fadeOutStartPercentage = 0.7f;  // share of the zoom before the fade begins (scene setting)
  float fadeOutStartDelay = 0;          // zoomTime x fadeOutStartPercentage, when started
  float fadeTime = 0;                   // zoomTime - fadeOutStartDelay, when started
  float endFadeVal = 0;                 // final alpha
  std::vector<engine::Ref<engine::SpriteRenderer>> allSr;
  std::vector<engine::Ref<engine::CanvasGroup>> allCanvasGroup;

  void PerformAnim();
  // Writes initSelScreen of the toggle controller.
  void SetInit(bool val);

 protected:
  void Start() override;

 private:
  engine::Routine Zoom();
  engine::Routine Fade();
};
