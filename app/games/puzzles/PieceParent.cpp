/*
 * Deals the pieces out to shuffled tray places when the puzzle wakes, and plays the closing
 * animation once it is solved. Awake records the scales of the three parents, and CompleteAnim
 * works from those records, not from the current scales.
 */
#include "app/games/puzzles/PieceParent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

using engine::Vec3;

void PieceParent::Awake() {
  // Each piece's Start records its position as the place a wrong drop returns to, so the shuffle
  // has to come first.
  ShufflePieces();
  if (correctParent) _correctScale = correctParent->localScale();
  if (dottedParent) _dottedScale = dottedParent->localScale();
  if (floatingParent) _floatingScale = floatingParent->localScale();
}

void PieceParent::OnDestroy() {
  if (_pop) _pop->Kill();
}

void PieceParent::ShufflePieces() {
  std::vector<Vec3> free;
  for (auto& piece : floatingImagesGO)
    if (piece) free.push_back(piece->transform().localPosition());
  _trayPlaces.clear();
  for (auto& piece : floatingImagesGO) {
    if (!piece || free.empty()) continue;
    int pick = engine::Random::Shared().Range(0, static_cast<int>(free.size()));
    piece->transform().SetLocalPosition(free[pick]);
    _trayPlaces.push_back(free[pick]);
    // A drawn place leaves the list, so none is dealt twice: four pieces draw from 4, 3, 2 and
    // then 1 places.
    free.erase(free.begin() + pick);
  }
}

void PieceParent::DoCompleteAnim(float animDuration) { StartRoutine(CompleteAnim(animDuration)); }

engine::Routine PieceParent::CompleteAnim(float animDuration) {
  if (floatingParent) floatingParent->SetLocalScale(_floatingScale * lowMultiplier);
  if (correctParent) correctParent->SetLocalScale(_correctScale * lowMultiplier);
  if (dottedParent) dottedParent->SetLocalScale(_dottedScale * lowMultiplier);
  co_await engine::NextFrame{};
  // Tested again because the picture may have gone during the frame's wait.
  if (!correctParent) co_return;
  if (auto* renderer = correctParent->gameObject().GetComponent<engine::SpriteRenderer>())
    renderer->SetEnabled(true);
  _pop = engine::tween::Scale(*correctParent, _correctScale, animDuration * 0.5f);
  _pop->SetEase(engine::Ease::OutBack);
}
