/*
 * Dresses a balloon in two layers, body and content, and bursts it on request. Awake finds the
 * renderers, SetContentData stores the clip that PopObject later plays, and Start picks the body
 * and the colour that PopObject hands to the effect. PopObject does not destroy the balloon; that
 * is left to the caller.
 */
#include "app/games/popping/balloons/PGBalloonHandler.h"

#include "app/games/common/ParticleColorHandler.h"
#include "app/plugin/PluginManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace PoppingGames::PopTheBalloon {

void PGBalloonHandler::Awake() {
  _balloonSpriteRenderer = GetComponent<engine::SpriteRenderer>();
  // The content picture is expected on the first child; without a child the content steps are
  // skipped.
  if (transform().childCount() > 0)
    _balloonContentSpriteRenderer = transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
}

void PGBalloonHandler::SetContentData(ContentData contentData) {
  if (_balloonContentSpriteRenderer) _balloonContentSpriteRenderer->SetSprite(contentData.sprite);
  _currentBalloonAudioClip = contentData.audioClip;
}

void PGBalloonHandler::SetSortingOrder(int sortingOrder) {
  if (_balloonSpriteRenderer) _balloonSpriteRenderer->SetSortingOrder(sortingOrder);
  // The picture takes the order just above its body, so each balloon uses two orders.
  if (_balloonContentSpriteRenderer) _balloonContentSpriteRenderer->SetSortingOrder(sortingOrder + 1);
}

void PGBalloonHandler::Start() {
  if (_balloonDataArray.empty()) return;
  // The count is shared by balloon lists of different lengths: wrapping against this
  // list's length keeps a count left by a longer list from running past this one's end.
  const int length = static_cast<int>(_balloonDataArray.size());
  // With 3 looks, -1 gives 0, 0 gives 1 and 2 wraps to 0; a count of 5 left by a longer list also
  // gives 0.
  _balloonDataIndex = _balloonDataIndex + 1 >= length || _balloonDataIndex < -1 ? 0 : _balloonDataIndex + 1;
  const BalloonData& look = _balloonDataArray[static_cast<size_t>(_balloonDataIndex)];
  if (_balloonSpriteRenderer) _balloonSpriteRenderer->SetSprite(look.sprite);
  // Kept even when the renderers are not tinted, since the burst uses it.
  _currentBalloonColor = look.color;
  if (_changeColor) {
    if (_balloonSpriteRenderer) _balloonSpriteRenderer->SetColor(look.color);
    if (_balloonContentSpriteRenderer) _balloonContentSpriteRenderer->SetColor(look.color);
  }
}

void PGBalloonHandler::PopObject(const engine::ObjectTemplate& popEffectObj) {
  if (popEffectObj.build) {
    if (engine::GameObject* effect = popEffectObj.Instantiate(nullptr)) {
      effect->transform().SetPosition(transform().position());
      effect->transform().SetLocalScale({3, 3, 3});
      if (auto* tint = effect->GetComponent<ParticleColorHandler>()) tint->SetColor(_currentBalloonColor);
    }
  }
  if (_currentBalloonAudioClip) {
    engine::Log::Info("Audio clip running");
    if (auto* facade = VedeZerEdodoz::PluginManager::Instance()) facade->PlaySound(_currentBalloonAudioClip);
  }
}

}  // namespace PoppingGames::PopTheBalloon
