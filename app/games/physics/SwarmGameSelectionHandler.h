#pragma once
// The swarm toy's hub: one swarm variant on show (bees, fish, butterflies…), swapped
// behind the circle transition when the child picks another tab. The upper panel and the
// bottom panel take the tab's own pictures once a new variant is in place, and the circle
// takes the tab's colour (a shade lighter) for the next transition.
//
// A variant that cannot be loaded leaves the one on show and its tab chosen, and gives
// the child's touches back.
#include <memory>
#include <vector>

#include "app/games/common/TabHub.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class SwarmGameSelectionHandler : public TabHub {
 public:
  struct CategoryUIInformation {
    std::shared_ptr<engine::Sprite> _notificationPanelBackground;
    std::shared_ptr<engine::Sprite> _bottomPanelBackground;
  };

  static constexpr float TRANSITION_FAST_DURATION = 0.25f;  // seconds
  static constexpr float LIGHTEN = 0.1f;                    // added to the circle's red, green, blue

  // Set in the template (the circle is TabHub's `_transitionPanel`, the variant's holder
  // its `_contentParent`).
  std::shared_ptr<const engine::audio::AudioClip> bgMusic;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Transform> _contentRect;  // the tabs; each tab's name is its variant's template
  std::vector<engine::Color> colors;            // one per tab
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;
  std::vector<CategoryUIInformation> _categoryUIInformation;  // one per tab
  engine::Ref<engine::Image> BottomBackground;

  // The tab position last chosen (among all the tab holder's children).
  int PreviousObject() const { return _prevObject; }

  void UpdateBackground();

 protected:
  void Awake() override;
  void Start() override;

  void OnTabChosen(int index) override;
  engine::Routine OnContentPlaced(int index, engine::GameObject* content) override;
  void OnTabFailed(int index, const std::string& templateName) override;
  bool PausesAppMusic() const override { return true; }

 private:
  int TabPosition(int index) const;

  engine::Ref<engine::Image> _transitionImage;
  int _prevObject = 0;
};
