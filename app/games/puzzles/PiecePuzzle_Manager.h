#pragma once
// The four-piece puzzle game: loads the 15 puzzles one after another (after the last
// comes the first), lets a child pick one from a screen of thumbnails, and goes back to
// that screen from an in-game button.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/render/Sprite.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

class PiecePuzzle_Manager : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::audio::AudioClip>;

  static constexpr int totalPrefabs = 15;

  // --- set on the game's template
  engine::Ref<engine::Canvas> _gameCanvas;
  Clip bgMusic;
  Clip pickSound;
  Clip rightSound;
  std::vector<Clip> wrongSounds;
  std::vector<Clip> victorySound;
  engine::Ref<engine::GameObject> selectionScreen;
  engine::Ref<engine::GameObject> backButton;
  std::shared_ptr<engine::Sprite> _notificationPanelImage;

  // --- the template's buttons
  void LoadPrefab(int prefabIndex);  // a thumbnail of the selection screen
  void PlayGame();                   // the next puzzle in sequence
  void GoToSelectionScreen();        // the in-game back button
  // Called by a finished puzzle: the next puzzle comes after `seconds`, unless the child
  // leaves for the selection screen or picks another puzzle first.
  void PlayGameAfter(float seconds);

  // --- state, for tests
  int selectedPrefabIndex = 0;
  engine::GameObject* currentGame() const { return _currentGame.Get(); }
  bool nextPuzzlePending() const;

  static std::string PuzzleKey(int index) { return "/PiecePuzzle_" + std::to_string(index) + ".prefab"; }

  std::string TypeName() const override { return "PiecePuzzle_Manager"; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  virtual engine::AssetHandle LoadTemplate(const std::string& key);

 private:
  engine::Routine Load(int prefabIndex);
  engine::Routine PlayGameLater(float seconds);
  void CancelPendingGame();
  void DestroyCurrentGame();
  void ShowSelectionScreen();

  engine::Ref<engine::GameObject> _currentGame;
  engine::AssetHandle _operationHandle;
  engine::RoutineHandle _loading;
  engine::RoutineHandle _pendingGame;
};
