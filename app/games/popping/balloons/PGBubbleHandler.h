/*
 * Implements the tappable interface for a bubble, so the spawner can fill, order and pop it
 * without knowing its type. The renderers are found in Awake, and the clip waits between
 * SetContentData and PopObject.
 */
#pragma once
// A soap bubble with a picture inside; its pop stays with the sub-game.
#include "app/games/popping/balloons/IPGTappableObject.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SpriteRenderer;
}

namespace PoppingGames::PopTheBalloon {

class PGBubbleHandler : public engine::Component, public IPGTappableObject {
 public:
  engine::Ref<engine::SpriteRenderer> _bubbleSpriteRenderer;
  // Taken from the first child; stays null when there is none.
  engine::Ref<engine::SpriteRenderer> _bubbleContentSpriteRenderer;
  // Null means no sound on the pop.
  ContentData::Clip _currentBubbleAudioClip;

  void SetContentData(ContentData contentData) override;
  void SetSortingOrder(int sortingOrder) override;
  void PopObject(const engine::ObjectTemplate& popEffectObj) override;

  std::string TypeName() const override { return "PGBubbleHandler"; }

 protected:
  void Awake() override;
};

}  // namespace PoppingGames::PopTheBalloon
