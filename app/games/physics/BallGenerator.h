#pragma once
// The ball pit: drops its balls one a second from just above the screen, over the left
// half, so they land on the slopes and roll across before they pile up. The top wall is
// switched off for the whole game so the balls can fall in; the other walls keep them.
#include <memory>
#include <vector>

#include "engine/assets/AssetTypes.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"

class BallGenerator : public engine::Component {
 public:
  // Set in the template.
  int _ballCount = 15;
  engine::ObjectTemplate _ballPrefab;
  std::vector<std::shared_ptr<engine::Sprite>> _ballSprites;  // not empty
  engine::Ref<engine::Transform> _ballParent;
  std::shared_ptr<engine::Sprite> _notificationPanelBackground;

  static constexpr float _waitForSeconds = 1.0f;

  int DroppedCount() const { return _dropped; }

 protected:
  void Start() override;

 private:
  engine::Routine DropBalls();
  void DropBall();
  std::shared_ptr<engine::Sprite> NextSprite();

  float _screenWidth = 0;   // half the visible width less one unit: the balls' widest x
  float _screenHeight = 0;  // one unit above the top edge
  int _spriteIndex = -1;
  int _dropped = 0;
};
