/*
 * Runs the puzzle game as a loop of loading, playing and moving on. Thumbnails and PlayGame both
 * end in LoadPrefab, which starts the Load routine; a finished puzzle comes back through
 * PlayGameAfter. At most one load and one delayed start are kept, each behind a handle, and a new
 * choice stops both before it goes ahead.
 */
#include "app/games/puzzles/PiecePuzzle_Manager.h"

#include "app/games/common/GameFrame.h"
#include "app/games/puzzles/PiecePuzzle_Piece.h"
#include "app/plugin/PluginManager.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/assets/AssetTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

using engine::Log;

void PiecePuzzle_Manager::Awake() { GameFrame::ChangeUpperPanelImage(_notificationPanelImage); }

void PiecePuzzle_Manager::Start() {
  if (SoundManager* sm = SoundManager::Instance()) sm->PlayBgMusic(bgMusic);
  GameFrame::RenderThroughMainCamera(_gameCanvas.Get());
  PlayGame();
}

void PiecePuzzle_Manager::OnDestroy() {
  if (_operationHandle.IsValid()) _operationHandle.Release();
}

engine::AssetHandle PiecePuzzle_Manager::LoadTemplate(const std::string& key) {
  auto* facade = VedeZerEdodoz::PluginManager::Instance();
  return facade ? facade->LoadAsset<engine::ObjectTemplate>(key) : engine::AssetHandle{};
}

void PiecePuzzle_Manager::PlayGame() {
  LoadPrefab(selectedPrefabIndex);
  // Moves on before the load has finished; after index 14, (14 + 1) % 15 gives 0.
  selectedPrefabIndex = (selectedPrefabIndex + 1) % totalPrefabs;
}

void PiecePuzzle_Manager::LoadPrefab(int prefabIndex) {
  CancelPendingGame();
  // A load still waiting is stopped here, or its puzzle could appear next to the new one.
  StopRoutine(_loading);
  _loading = StartRoutine(Load(prefabIndex));
}

void PiecePuzzle_Manager::DestroyCurrentGame() {
  if (_currentGame) engine::DestroyImmediate(_currentGame.Get());
  _currentGame.Reset();
}

engine::Routine PiecePuzzle_Manager::Load(int prefabIndex) {
  if (selectionScreen) selectionScreen->SetActive(false);
  if (backButton) backButton->SetActive(true);
  DestroyCurrentGame();
  // The old puzzle is destroyed first, and only then is the handle to the template it was made
  // from released.
  if (_operationHandle.IsValid()) _operationHandle.Release();
  // Pieces placed in a puzzle left unfinished must not count towards this one.
  PiecePuzzle_Piece::_correctAnswers = 0;
  const std::string key = PuzzleKey(prefabIndex);
  _operationHandle = LoadTemplate(key);
  while (_operationHandle.keepWaiting()) co_await engine::NextFrame{};
  auto puzzle = _operationHandle.Result<engine::ObjectTemplate>();
  if (!puzzle) {
    // Back to the thumbnails, so the child can pick another one.
    Log::Warning("Puzzle " + key + " failed to load");
    ShowSelectionScreen();
    co_return;
  }
  _currentGame = puzzle->Instantiate(&transform());
}

void PiecePuzzle_Manager::GoToSelectionScreen() {
  // Without this, a delayed next puzzle would open over the thumbnails.
  CancelPendingGame();
  StopRoutine(_loading);
  ShowSelectionScreen();
}

void PiecePuzzle_Manager::ShowSelectionScreen() {
  DestroyCurrentGame();
  if (selectionScreen) selectionScreen->SetActive(true);
  if (backButton) backButton->SetActive(false);
}

void PiecePuzzle_Manager::PlayGameAfter(float seconds) {
  CancelPendingGame();
  _pendingGame = StartRoutine(PlayGameLater(seconds));
}

engine::Routine PiecePuzzle_Manager::PlayGameLater(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  // Cleared before PlayGame, which reaches CancelPendingGame through LoadPrefab; a handle left set
  // there would make this routine stop itself.
  _pendingGame = {};
  PlayGame();
}

void PiecePuzzle_Manager::CancelPendingGame() {
  StopRoutine(_pendingGame);
  _pendingGame = {};
}

bool PiecePuzzle_Manager::nextPuzzlePending() const { return _pendingGame.IsRunning(); }
