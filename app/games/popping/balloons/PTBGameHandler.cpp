/*
 * Sends up tappable objects one at a time on a timed routine, each with the next content, a spaced
 * x and a drawing order. Start pairs sprites with clips and works out the spawn limits before the
 * routine begins, since SpawnOne relies on both. An object then ends by a tap or by passing the
 * top edge.
 */
#include "app/games/popping/balloons/PTBGameHandler.h"

#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/popping/SpawnSpacing.h"
#include "app/games/popping/balloons/IPGTappableObject.h"
#include "app/games/popping/balloons/ObjectClickHandler.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace PoppingGames::PopTheBalloon {

namespace {
// The interface is not a Component, so each component is cast in turn; balloons and bubbles both
// match this way.
IPGTappableObject* TappableOn(engine::GameObject& go) {
  for (engine::Component* c : go.GetComponents<engine::Component>())
    if (auto* t = dynamic_cast<IPGTappableObject*>(c)) return t;
  return nullptr;
}
}  // namespace

void PTBGameHandler::Start() {
  _contentDataArray.clear();
  // Sprites lead: with 5 sprites and 3 clips, the last two entries get a null clip.
  for (size_t i = 0; i < _contentSprites.size(); ++i)
    _contentDataArray.push_back({_contentSprites[i], i < _contentAudioClips.size() ? _contentAudioClips[i] : nullptr});
  _initialYPos = -ScreenBoundsManager::GetScreenHalfHeight();
  _initialXRange = ScreenBoundsManager::GetScreenHalfWidth() - 2;
  generateObjectCoroutine = StartRoutine(GenerateObjects());
}

void PTBGameHandler::StartGame() { generateObjectCoroutine = StartRoutine(GenerateObjects()); }

void PTBGameHandler::StopGame() { StopAllRoutines(); }

ContentData PTBGameHandler::GetNextContentData() {
  if (_contentDataArray.empty()) return {};
  _currentContentIndex = (_currentContentIndex + 1) % static_cast<int>(_contentDataArray.size());
  return _contentDataArray[static_cast<size_t>(_currentContentIndex)];
}

engine::Vec3 PTBGameHandler::GetRandomPos() {
  const float r = _initialXRange;
  const float drawn = engine::Random::Shared().Range(-r, r);
  _prevSpawnPos = {popping::SpacedSpawnX(drawn, _prevSpawnPos.x, r, MINIMUM_DISTANCE_OFFSET), _initialYPos, 0};
  return _prevSpawnPos;
}

void PTBGameHandler::NextSortingOrder() {
  // Each object uses its order and the one above it, hence steps of 2; past the last order it
  // starts again at 1.
  _currentSortingOrder += 2;
  if (_currentSortingOrder > kLastSortingOrder) _currentSortingOrder = 1;
}

void PTBGameHandler::SpawnOne() {
  const engine::Vec3 at = GetRandomPos();
  engine::GameObject* made = _objectPrefab.Instantiate(_objectParentTransform.Get());
  if (!made) return;
  made->transform().SetPosition(at);
  made->transform().SetRotation(engine::Quat::Identity());
  if (IPGTappableObject* tappable = TappableOn(*made)) {
    tappable->SetContentData(GetNextContentData());
    tappable->SetSortingOrder(_currentSortingOrder);
  }
  NextSortingOrder();
  if (auto* click = made->GetComponent<ObjectClickHandler>()) {
    // The object can outlast this handler, so the callback holds a reference it can check instead
    // of a bare this.
    engine::Ref<PTBGameHandler> self(this);
    click->OnTap.Add([self](engine::GameObject* tapped) {
      if (!self || !tapped) return;
      // Popping comes before Destroy because it reads the object's position.
      if (IPGTappableObject* t = TappableOn(*tapped)) t->PopObject(self->_objPopEffect);
      if (!self->OnBalloonBurst.Empty()) self->OnBalloonBurst.Invoke();
      engine::Destroy(tapped);
    });
    // Copied into the test, which then needs nothing from the handler. Objects start at the bottom
    // edge, so the negated value is the top edge.
    const float top = -_initialYPos;
    click->CheckDestroyFunc = [top](engine::Vec2 p) { return p.y > top; };
  }
}

engine::Routine PTBGameHandler::GenerateObjects() {
  for (;;) {
    // The first object appears at once, before any wait; StopGame ends the loop.
    SpawnOne();
    co_await engine::WaitForSeconds(_balloonFrequency);
  }
}

}  // namespace PoppingGames::PopTheBalloon
