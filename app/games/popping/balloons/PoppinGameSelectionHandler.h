#pragma once
// The balloons-and-bubbles hub: a row of tabs, each naming a popping sub-game template,
// and one sub-game on show. The first sub-game comes without the covering circle; each
// tab has its own upper-panel and background colours.
#include <memory>
#include <vector>

#include "app/games/common/TabHub.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class Image;
}  // namespace engine

class PoppinGameSelectionHandler : public TabHub {
 public:
  struct CategoryUIData {
    engine::Color panelColor = engine::Color::White();
    engine::Color bgColor = engine::Color::White();
  };
  static constexpr float TRANSITION_FAST_DURATION = 0.25f;

  // Set in the template (`_contentParent` of the hub is where sub-games go, and
  // `_transitionPanel` the circle).
  std::shared_ptr<const engine::audio::AudioClip> bgMusic;
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Canvas> _transitionCanvas;
  engine::Ref<engine::Transform> _contentRect;  // the tabs, named after their sub-games
  engine::Ref<engine::Image> _bgPanelImg;
  std::vector<CategoryUIData> _categoryUIData;  // by tab position
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;

  // The tab whose sub-game was last asked for.
  int prevObject = 0;

  // A tab's toggle changed: switching one on chooses its sub-game (the tab's object name);
  // the tabs bound at start call this through the hub's own listeners.
  void ChangeInstrument(engine::Transform& tab, bool isOn);

  std::string TypeName() const override { return "PoppinGameSelectionHandler"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnTabChosen(int index) override;
  engine::Routine OnContentPlaced(int index, engine::GameObject* content) override;
  void OnTabFailed(int index, const std::string& templateName) override;

 private:
  engine::Routine LoadFirst(std::string templateName);
  void ApplyColours(int index);
  std::string TabName(int index) const;
  engine::AssetHandle _firstLoad;
};
