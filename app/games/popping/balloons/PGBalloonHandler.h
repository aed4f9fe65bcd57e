#pragma once
// A balloon: a shiny body from a list of balloon looks handed out in turn (one count for
// every balloon of the run, so the colours keep cycling across sub-games and visits) and
// a content picture on it. Its pop takes the balloon's colour.
#include <vector>

#include "app/games/popping/balloons/IPGTappableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace PoppingGames::PopTheBalloon {

class PGBalloonHandler : public engine::Component, public IPGTappableObject {
 public:
  struct BalloonData {
    std::shared_ptr<engine::Sprite> sprite;
    engine::Color color = engine::Color::White();
  };

  // The look the last balloon took; -1 before the first balloon of the run.
  static inline int _balloonDataIndex = -1;

  // Set in the template.
  bool _changeColor = false;
  std::vector<BalloonData> _balloonDataArray;

  // State.
  engine::Ref<engine::SpriteRenderer> _balloonSpriteRenderer;
  engine::Ref<engine::SpriteRenderer> _balloonContentSpriteRenderer;
  engine::Color _currentBalloonColor = engine::Color::White();
  ContentData::Clip _currentBalloonAudioClip;

  void SetContentData(ContentData contentData) override;
  void SetSortingOrder(int sortingOrder) override;
  void PopObject(const engine::ObjectTemplate& popEffectObj) override;

  std::string TypeName() const override { return "PGBalloonHandler"; }

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace PoppingGames::PopTheBalloon
