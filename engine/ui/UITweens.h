#pragma once
// Tweens of interface values: a graphic's alpha or colour, a canvas group's alpha, an
// image's fill. Each dies quietly with the component it animates.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

namespace ui {

TweenHandle Fade(Graphic& graphic, float toAlpha, float duration);
TweenHandle ColorTo(Graphic& graphic, Color to, float duration);
TweenHandle Fade(CanvasGroup& group, float toAlpha, float duration);
TweenHandle FillAmount(Image& image, float to, float duration);

}  // namespace ui
}  // namespace engine
