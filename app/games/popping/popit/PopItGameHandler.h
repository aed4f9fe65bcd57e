#pragma once
// The pop-it game: a row of tabs above the toy, one toy per tab. Choosing another tab
// covers the screen with a growing circle, swaps the toy and lets the circle shrink back;
// each toy keeps its pressed pops and its side while another is on show. The toys reach
// the pop and flip sounds through the one instance.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class RectTransform;
class Toggle;
class Transform;
}  // namespace engine

namespace VidOvEzuzu::Common::Scripts {

class PopItGameHandler : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;
  static constexpr float TRANSITION_NORMAL_DURATION = 0.5f;

  static PopItGameHandler* Instance() { return InstanceRef().Get(); }

  // Set in the template.
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Transform> _contentRect;      // the tabs: tab i chooses toy i
  engine::Ref<engine::Transform> _transitionPanel;  // the circle
  engine::Ref<engine::Transform> _toysParentTransform;
  Clip _popItBg, _popSound, _flipSound;
  engine::Vec3 _transitionScale{30, 30, 30};

  // State.
  engine::Ref<engine::Transform> _currentSelectedBtnRect;

  void PlayPopSound();
  void PlayFlipSound();
  void ChangePopItToy(engine::Transform& tab);
  int CurrentToy() const;
  bool IsSwitching() const { return _switching; }

  std::string TypeName() const override { return "PopItGameHandler"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  static engine::Ref<PopItGameHandler>& InstanceRef();
  static void BlockTouch(bool on);
  void ShowToy(int index);
  void SwapToys(int from, int to);
  engine::Routine RevealAfterAFrame();

  std::vector<std::pair<engine::Ref<engine::Toggle>, std::uint64_t>> _listeners;
  bool _switching = false;
};

}  // namespace VidOvEzuzu::Common::Scripts
