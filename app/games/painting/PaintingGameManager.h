#pragma once
// The painting game: the picture list first; a chosen picture opens on the easel with
// the tool panel, and the pictures button goes back to the list.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Canvas;
class GameObject;
class Transform;
}  // namespace engine

namespace PaintingGame {

class HistoryController;
class LoadPaintingLevels;
class RightPanelItems;

class PaintingGameManager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  // --- set on the template
  Clip bgMusic;
  engine::Color _upperPanelColor = engine::Color::White();
  std::vector<engine::Ref<engine::Canvas>> canvases;  // drawn through the game's camera
  engine::Ref<engine::GameObject> levelsScreen, paintingScreen;
  engine::Ref<engine::Transform> pictureParent;
  engine::Ref<LoadPaintingLevels> levels;
  engine::Ref<RightPanelItems> rightPanel;
  engine::Ref<HistoryController> history;

  // Opens the picture template at `path` ("PaintingGames/Levels/Mix/Bear"); false, and the
  // list stays, when it does not load.
  bool OpenPicture(const std::string& path);
  void ShowLevels();
  engine::GameObject* picture() const { return _picture.Get(); }

  std::string TypeName() const override { return "PaintingGameManager"; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ClosePicture();
  engine::Ref<engine::GameObject> _picture;
};

}  // namespace PaintingGame
