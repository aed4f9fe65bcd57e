/*
 * Shows a body with a picture on its first child, and bursts with an effect and the clip stored by
 * SetContentData. The bubble itself is not destroyed here: the caller does that after PopObject,
 * which still reads the transform.
 */
#include "app/games/popping/balloons/PGBubbleHandler.h"

#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace PoppingGames::PopTheBalloon {

void PGBubbleHandler::Awake() {
  _bubbleSpriteRenderer = GetComponent<engine::SpriteRenderer>();
  if (transform().childCount() > 0)
    _bubbleContentSpriteRenderer = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

void PGBubbleHandler::SetContentData(ContentData contentData) {
  // The picture is not kept, so it is lost if Awake has not found the renderer yet.
  if (_bubbleContentSpriteRenderer) _bubbleContentSpriteRenderer->SetSprite(contentData.sprite);
  _currentBubbleAudioClip = contentData.audioClip;
}

void PGBubbleHandler::SetSortingOrder(int sortingOrder) {
  if (_bubbleSpriteRenderer) _bubbleSpriteRenderer->SetSortingOrder(sortingOrder);
  // One above the body, so callers must leave two orders for each bubble.
  if (_bubbleContentSpriteRenderer) _bubbleContentSpriteRenderer->SetSortingOrder(sortingOrder + 1);
}

void PGBubbleHandler::PopObject(const engine::ObjectTemplate& popEffectObj) {
  // A template with no build skips only the effect; the sound still plays.
  if (popEffectObj.build) {
    // The pop stays with the sub-game, so it goes when the sub-game is replaced.
    if (engine::GameObject* effect = popEffectObj.Instantiate(transform().parent())) {
      effect->transform().SetPosition(transform().position());
      effect->transform().SetRotation(engine::Quat::Identity());
      effect->transform().SetLocalScale({2, 2, 2});
    }
  }
  if (_currentBubbleAudioClip)
    if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_currentBubbleAudioClip);
}

}  // namespace PoppingGames::PopTheBalloon
