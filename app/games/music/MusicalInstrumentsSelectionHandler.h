#pragma once
// The instruments game: one instrument at a time fills the play area, and a toolbar of
// toggles along the bottom switches between them with the hub's circle transition. Each
// toggle is named after the template of its instrument; each instrument brings its own
// colours (upper panel, toolbar, toggles, circle).
#include <memory>
#include <string>
#include <vector>

#include "app/games/common/TabHub.h"
#include "app/games/music/GameData.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"

namespace engine {
class Canvas;
class Image;
class RectTransform;
}  // namespace engine

class MusicalInstrumentsSelectionHandler : public TabHub {
 public:
  // Set in the template.
  engine::Ref<engine::Canvas> _canvas;
  engine::Ref<engine::Transform> _musicInstrumentParent;  // its first child is the instrument
  engine::Ref<engine::RectTransform> _contentRect;        // the toolbar; one toggle per instrument
  engine::Ref<engine::Image> _selectionPanelImg;          // the toolbar's background
  std::vector<engine::Color> _panelColors;                // circle colour per toggle
  std::vector<GameData> _gameData;                        // looks per toggle
  std::shared_ptr<const engine::audio::AudioClip> _instrumentChangingSound;

  std::string TypeName() const override { return "MusicalInstrumentsSelectionHandler"; }

  // Applies the current toggle's looks and circle colour.
  void ChangeBackgrounds();
  engine::Transform* currentSelectedToggle() const { return _currentSelectedToggle.Get(); }

 protected:
  void Awake() override;
  void Start() override;

  void OnTabChosen(int index) override;
  engine::Routine OnContentPlaced(int index, engine::GameObject* content) override;
  void OnTabFailed(int index, const std::string& templateName) override;
  bool PausesAppMusic() const override { return true; }

 private:
  engine::Transform* ToggleAt(int index) const;

  engine::Ref<engine::Transform> _currentSelectedToggle;
  engine::Ref<engine::Image> _transitionPanelImg;
};
