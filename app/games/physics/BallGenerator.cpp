/*
 * Start reads the screen bounds, opens the top wall and launches a routine that drops one ball
 * after each wait. DropBall places the ball from those bounds and gives it the next picture in
 * turn, so the bounds have to be read before the routine starts.
 */
#include "app/games/physics/BallGenerator.h"

#include "app/games/common/GameFrame.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/physics/ScreenColliderHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void BallGenerator::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  GameFrame::EnableMultiTouch();
  _screenHeight = ScreenBoundsManager::GetScreenHalfHeight() + 1;
  _screenWidth = ScreenBoundsManager::GetScreenHalfWidth() - 1;
  if (auto* walls = ScreenColliderHandler::Instance())
    walls->SetColliderActive(ScreenColliderHandler::Side::Top, false);
  StartRoutine(DropBalls());
}

engine::Routine BallGenerator::DropBalls() {
  for (int i = 0; i < _ballCount; ++i) {
    // The wait comes before the drop, so the first ball falls a second after the start.
    co_await engine::WaitForSeconds(_waitForSeconds);
    DropBall();
  }
}

void BallGenerator::DropBall() {
  if (!_ballPrefab.build) return;
  float x = engine::Random::Shared().Range(-_screenWidth, 0.0f);
  engine::GameObject* ball = _ballPrefab.Instantiate(_ballParent ? _ballParent.Get() : &transform());
  if (!ball) return;
  ball->transform().SetPosition({x, _screenHeight, 0});
  ++_dropped;
  if (auto* look = ball->GetComponent<engine::SpriteRenderer>()) look->SetSprite(NextSprite());
}

std::shared_ptr<engine::Sprite> BallGenerator::NextSprite() {
  if (_ballSprites.empty()) return nullptr;
  // The index starts at -1, so the first ball gets picture 0; with three pictures the order runs
  // 0, 1, 2, 0.
  _spriteIndex = (_spriteIndex + 1) % static_cast<int>(_ballSprites.size());
  return _ballSprites[static_cast<size_t>(_spriteIndex)];
}
