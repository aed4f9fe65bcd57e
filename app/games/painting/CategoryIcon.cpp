/*
 * Turns a trigger word into tweens on the button: "click" enlarges and shakes it, any other word
 * returns it to normal size.
 */
#include "app/games/painting/CategoryIcon.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace PaintingGame {

void CategoryIcon::SetTrigger(const std::string& trigger) {
  bool chosen = trigger == "click";
  // A repeated idle does nothing, while a repeated click plays the bounce again.
  if (chosen == _chosen && !chosen) return;
  _chosen = chosen;
  engine::tween::Kill(&transform());
  if (chosen) {
    engine::tween::Scale(transform(), kChosenScale, 0.25f)->SetEase(engine::Ease::OutBack);
    engine::tween::PunchRotation(transform(), {0, 0, 12}, 0.5f, 6, 0.5f);
  } else {
    engine::tween::Scale(transform(), 1.0f, 0.25f);
  }
}

}  // namespace PaintingGame
