/*
 * Sends up jellies one at a time for as long as its routine runs, dealing kinds and looks so that
 * neither repeats too soon. GenerateObject calls SpawnOne at a fixed interval; a round of
 * kKindsPerCycle spawns shares one look and never repeats a kind, and kLooksPerCycle rounds pass
 * before looks may recur. Start lets the routine begin only once DataIsUsable has confirmed that
 * the draws can end.
 */
#include "app/games/popping/jelly/JellyPoppingManager.h"

#include <algorithm>

#include "app/games/common/GameFrame.h"
#include "app/games/common/ScreenBoundsManager.h"
#include "app/games/popping/SpawnSpacing.h"
#include "app/plugin/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

void JellyPoppingManager::Awake() {
  if (auto* sounds = SoundManager::Instance()) sounds->PlayBgMusic(_backgroundSound);
}

void JellyPoppingManager::Start() {
  GameFrame::ChangeUpperPanelImage(_notificationPanelBackground);
  // The bottom edge is kept as a negative y. With a half height of 10 and a half width of 7,
  // jellies start at y = -12, with x between -5 and 5.
  initialYRange = -ScreenBoundsManager::GetScreenHalfHeight();
  initialXRange = ScreenBoundsManager::GetScreenHalfWidth() - 2;
  if (!DataIsUsable()) {
    // The drawing below would never find a free index; better no jellies than a hang.
    engine::Log::Error("Jelly popping: the creature list is too short to spawn from");
    return;
  }
  StartRoutine(GenerateObject());
}

bool JellyPoppingManager::DataIsUsable() const {
  if (static_cast<int>(_allFishImages.size()) < kKindsPerCycle) return false;
  // The look index is drawn from the first kind's count and then used on whichever kind comes up,
  // so no kind may have fewer looks than the first.
  const size_t looks = _allFishImages.front()._imagesOfFish.size();
  if (looks < static_cast<size_t>(kLooksPerCycle)) return false;
  return std::all_of(_allFishImages.begin(), _allFishImages.end(),
                     [looks](const FishImages& f) { return f._imagesOfFish.size() >= looks; });
}

// Draws again until the value is not in the list, then records it: with maxValue 3 and {0, 2} only
// 1 can come out. It ends only while some value below maxValue is still unused.
int JellyPoppingManager::RandomValue(std::vector<int>& list, int maxValue) {
  int value;
  do {
    value = engine::Random::Shared().Range(0, maxValue);
  } while (std::find(list.begin(), list.end(), value) != list.end());
  list.push_back(value);
  return value;
}

engine::Vec3 JellyPoppingManager::GetRandomPos() {
  const float r = initialXRange;
  const float drawn = engine::Random::Shared().Range(-r, r);
  const float x = popping::SpacedSpawnX(drawn, _prevSpawnPos.x, r, MINIMUM_DISTANCE_OFFSET);
  _prevSpawnPos = {x, initialYRange - 2, 0};
  return _prevSpawnPos;
}

void JellyPoppingManager::SpawnOne() {
  if (counterForFishType == 0) {
    indexOfFishImage =
        RandomValue(_forImageType, static_cast<int>(_allFishImages.front()._imagesOfFish.size()));
    ++counterForFishImage;
  }
  const engine::Vec3 at = GetRandomPos();
  engine::GameObject* made = jelly.Instantiate(parent.Get());
  if (made) made->transform().SetPosition(at);
  // The kind is drawn even when no jelly was made, so the round advances all the same.
  indexOfFishType = RandomValue(_forFishType, static_cast<int>(_allFishImages.size()));
  const FishImages& kind = _allFishImages[static_cast<size_t>(indexOfFishType)];
  if (made) {
    const auto look = static_cast<size_t>(indexOfFishImage);
    engine::SpriteRenderer* creature = nullptr;
    if (made->transform().childCount() > 0)
      creature = made->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
    if (creature) creature->SetSprite(kind._imagesOfFish[look]);
    ShowInBubble(*made, creature, look < kind._imagesInBubble.size() ? kind._imagesInBubble[look] : nullptr);
    if (auto* popping = made->GetComponent<JellyPopping>()) {
      popping->_typeOfFish = kind.typeOfFish;
      // JellyPopping compares against a positive range, hence the sign change.
      popping->yPosRange = -initialYRange;
      popping->xPosRange = initialXRange;
    }
  }
  if (++counterForFishType == kKindsPerCycle) {
    counterForFishType = 0;
    _forFishType.clear();
    // The look counter went up when this round began, so it reaches the limit here only after the
    // last look has served its whole round.
    if (counterForFishImage == kLooksPerCycle) {
      counterForFishImage = 0;
      _forImageType.clear();
    }
  }
}

// The bubble takes the picture of the creature inside it, and the creature's own sprite
// rests until the pop frees it (JellyPopping shows it again).
void JellyPoppingManager::ShowInBubble(engine::GameObject& jelly, engine::SpriteRenderer* creature,
                                       const std::shared_ptr<engine::Sprite>& inBubble) {
  auto* popping = jelly.GetComponent<JellyPopping>();
  // If anything is missing, the creature's sprite stays on, so it is hidden only when the bubble
  // shows it instead.
  if (!inBubble || !popping || !popping->bubbleImgae || !creature) return;
  popping->bubbleImgae->SetSprite(inBubble);
  creature->SetEnabled(false);
}

engine::Routine JellyPoppingManager::GenerateObject() {
  for (;;) {
    // Spawning before the wait brings the first jelly at once.
    SpawnOne();
    co_await engine::WaitForSeconds(kSpawnInterval);
  }
}
